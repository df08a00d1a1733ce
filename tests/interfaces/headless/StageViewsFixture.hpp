/*
 * Builds a run around a real clock regulator and a real body, then hangs the headless in-stage and
 * anatomy views on a stage asset so that tests can drive them. What the in-stage view asks of the
 * stage lands in a recorder that logs the request and answers from fields the test sets. The test
 * stage and the recorder share one global clock, wired up in the constructor once the members
 * exist. The texts are loaded before the views are made.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "../../sounds/SoundFixture.hpp"
#include "anatomy/Anatomy.hpp"
#include "app/GlobalAsset.hpp"
#include "platform/display/Stage.hpp"
#include "clock/GlobalClock.hpp"
#include "clock/Regulator.hpp"
#include "interfaces/headless/HeadlessAnatomyUI.hpp"
#include "interfaces/headless/HeadlessHudUI.hpp"
#include "interfaces/stageui/StageActions.hpp"
#include "resources/Resources.hpp"
#include "settings/GameSettings.hpp"
#include "stages/StageAsset.hpp"
#include "support/GameTime.hpp"

namespace tavorin::interfaces::headless::viewtest {

// The stage as the in-stage interface sees it: it writes down what it is asked to do.
class RecordingStage final : public stageui::StageActions {
public:
    void SetFastForward(bool activated) override {
        calls.push_back(activated ? "SetFastForward(true)" : "SetFastForward(false)");
    }
    void QuitStage(const std::string& goTo) override { calls.push_back("QuitStage(" + goTo + ")"); }
    clock::GlobalClock* GlobalClockStage() override { return clock; }
    bool IsDead() const override { return dead; }
    bool IsInEmergencyRoom() const override { return inEmergencyRoom; }
    // The request is logged even when the purse refuses it, so a test can tell a refused purchase
    // from one that was never asked for.
    bool BuyCondition(const std::string& conditionId) override {
        calls.push_back("BuyCondition(" + conditionId + ")");
        return purseCanPay;
    }
    void SaveState() override { calls.push_back("SaveState"); }

    // Requests in the order they came, arguments included, such as "BuyCondition(Cold)". The plain
    // queries for the clock, death and the emergency room leave no entry.
    std::vector<std::string> calls;
    clock::GlobalClock* clock = nullptr;
    bool dead = false;
    bool inEmergencyRoom = false;
    bool purseCanPay = true;
};

// A run's body, clock and headless views, with the texts the views read.
class StageViewsFixture : public sounds::soundtest::SoundFixture {
protected:
    // A fixed date in milliseconds, so that the regulator and the settings start from the same
    // moment in each run.
    static constexpr double DATE = 1'700'000'000'000.0;

    StageViewsFixture() {
        texts.load_string(R"(<lang>
	<resource name="Button.Yes">Oui</resource>
	<resource name="Button.No">Non</resource>
	<resource name="Button.Close">Fermer</resource>
	<resource name="StageOptionsScreen.Turorial.Btn.MainMenu.Warning.Title">Quitter ?</resource>
	<resource name="StageOptionsScreen.Turorial.Btn.MainMenu.Warning.Text">La partie est sauvée.</resource>
	<resource name="StageOptionsScreen.Langage.Warning.Title">Langue</resource>
	<resource name="StageOptionsScreen.Langage.Warning.Text">Au prochain lancement.</resource>
</lang>)");
        resources::Resources::Init(texts, "fixture.xml");
        stageState.clock = &stageClock;
        stage.clock = &stageClock;
        asset.Hud = std::make_unique<HeadlessHudUI>(stage, body.Circulatory());
        asset.Anatomy = std::make_shared<HeadlessAnatomyUI>(body);
    }

    // The cast is unchecked: it holds as long as the asset keeps the view the constructor gave it.
    HeadlessHudUI& hud() { return static_cast<HeadlessHudUI&>(*asset.Hud); }
    HeadlessAnatomyUI& bodyView() { return static_cast<HeadlessAnatomyUI&>(*asset.Anatomy); }
    // Registers a sound of that id, to hear whether a view plays it.
    void registerSound(const std::string& id) { manager.addSound(id, {{"sound", tone(2000)}}); }

    pugi::xml_document texts;
    testsupport::TestStage stageState;
    // Built on the members above it and on the loop of the base fixture, so the order of
    // declaration is also the order of need.
    clock::Regulator regulator{loop.timers(), loop.clock(), stageState, [] { return DATE; }};
    clock::GlobalClock stageClock{regulator};
    anatomy::Anatomy body{regulator, stageState};
    RecordingStage stage;
    settings::GameSettings record{"fr", DATE};
    platform::display::Stage displayStage{loop.clock(), 800, 400};
    app::GlobalAsset assets{nullptr, loop, displayStage, "",
                            app::AssetQuality::Choose(1, app::AssetQuality::GpuProfile::Standard), record};
    // Declared last and so destroyed first: the views go before the recorder and the body they
    // were made on.
    stages::StageAsset asset;
};

}  // namespace tavorin::interfaces::headless::viewtest
