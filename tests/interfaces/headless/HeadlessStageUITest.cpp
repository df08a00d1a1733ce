/*
 * Tests the stage screen as the link between HUD, stage and clock. SetAsset puts the asset's views
 * on the screen; from then on, taps on them become calls on the stage, relayed events or panels.
 * Opening the options pauses the clock, resuming or declining to quit restarts it, and a confirmed
 * quit leaves it stopped. The screen does not own the asset's views, so the asset is disposed of
 * separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "StageViewsFixture.hpp"
#include "events/HudEvent.hpp"
#include "interfaces/headless/HeadlessOptionsPanel.hpp"
#include "interfaces/headless/HeadlessStageUI.hpp"
#include "platform/device/AppDirectory.hpp"
#include "sounds/AeSound.hpp"
#include "sounds/AeSoundGroup.hpp"

using namespace tavorin;
using namespace tavorin::interfaces::headless;
using events::HudEvent;
using platform::core::Event;

namespace {

class HeadlessStageUITest : public viewtest::StageViewsFixture {
protected:
    // Starts the clock so that a later Running() of false shows a pause.
    HeadlessStageUITest() {
        ui = std::make_shared<HeadlessStageUI>(stage, loop.timers());
        stageClock.StartClock();
    }

    // Call it only while the options are open: it dereferences ui->Options(), which is null once
    // the panel has closed.
    HeadlessOptionsPanel& options() { return static_cast<HeadlessOptionsPanel&>(*ui->Options()); }

    std::shared_ptr<HeadlessStageUI> ui;
};

}  // namespace

TEST_F(HeadlessStageUITest, TheScreenShowsNothingUntilItsAssetThenHoldsTheHudWithItsTextsOnTop) {
    EXPECT_EQ(ui->Hud(), nullptr);
    EXPECT_EQ(ui->getChildAt(0).get(), &ui->HudTextSprite());
    EXPECT_FALSE(ui->HudTextSprite().visible());
    EXPECT_FALSE(ui->HudTextSprite().touchable());

    ui->SetAsset(asset);
    EXPECT_EQ(ui->Hud(), asset.Hud.get());
    // The text sprite was there before the asset's views, so it has to end up at the last index
    // again to be drawn over them.
    EXPECT_EQ(ui->getChildAt(ui->numChildren() - 1).get(), &ui->HudTextSprite());
    EXPECT_TRUE(ui->HudTextSprite().visible());
    EXPECT_FALSE(ui->HudTextSprite().touchable());
    // The parts have different static types, so each is cast to the common base to give the list
    // one element type.
    for (const platform::display::DisplayObject* part :
         {static_cast<const platform::display::DisplayObject*>(asset.Anatomy.get()),
          static_cast<const platform::display::DisplayObject*>(hud().TopPanel().get()),
          static_cast<const platform::display::DisplayObject*>(hud().EmergencyRoom().get())})
        EXPECT_EQ(part->parent(), ui.get());
}

TEST_F(HeadlessStageUITest, SystemBarsAndFastForwardReachTheStage) {
    ui->SetAsset(asset);
    std::vector<std::string> relayed;
    ui->addEventListener(HudEvent::SYSTEMBAR_CLICKED,
                         [&](Event& e) { relayed.push_back(*dynamic_cast<HudEvent&>(e).params->SystemName); });
    hud().Anatomy().TapSystemBar("Renal");
    EXPECT_EQ(relayed, std::vector<std::string>{"Renal"});

    // A tap asks for the opposite of the look the button shows now, not of the last request. The
    // look is off for the first two taps and on for the third, which gives true, true, false.
    hud().Top().TapFastForward();
    hud().Top().TapFastForward();  // the stage has not changed the look yet
    hud().Top().SetFastForwardActivated(true);
    hud().Top().TapFastForward();
    EXPECT_EQ(stage.calls,
              (std::vector<std::string>{"SetFastForward(true)", "SetFastForward(true)", "SetFastForward(false)"}));
}

TEST_F(HeadlessStageUITest, TheOptionsPauseTheClockAndQuittingIsConfirmedFirst) {
    ui->SetAsset(asset);
    registerSound(stages::StageAsset::Sound_Hud_BottomPanel_ButtonClick);
    hud().Top().TapOptions();
    ASSERT_NE(ui->Options(), nullptr);
    EXPECT_FALSE(stageClock.Running());
    EXPECT_TRUE(manager.soundIsPlaying(stages::StageAsset::Sound_Hud_BottomPanel_ButtonClick));
    const interfaces::hud::OptionsPanel* first = ui->Options();
    hud().Top().TapOptions();
    EXPECT_EQ(ui->Options(), first) << "one options panel at a time";

    options().TapResume();
    EXPECT_EQ(ui->Options(), nullptr);
    EXPECT_TRUE(stageClock.Running());

    hud().Top().TapOptions();
    options().TapQuit();
    EXPECT_EQ(ui->Options(), nullptr);
    ASSERT_NE(ui->QuitConfirmation(), nullptr);
    EXPECT_FALSE(stageClock.Running()) << "paused while the question is asked";
    const stages::StageMessage& question = ui->QuitConfirmation()->Message();
    EXPECT_EQ(question.Title, "Quitter ?");
    EXPECT_EQ(question.Message, "La partie est sauvée.");
    EXPECT_EQ(question.Type, stages::StageMessage::TYPE_POPUP);
    EXPECT_EQ(ui->QuitConfirmation()->Buttons(), (std::vector<std::string>{"Oui", "Non"}));
    ui->QuitConfirmation()->Press("Non");
    EXPECT_EQ(ui->QuitConfirmation(), nullptr);
    EXPECT_TRUE(stageClock.Running());
    EXPECT_TRUE(stage.calls.empty());

    hud().Top().TapOptions();
    options().TapQuit();
    // The state must be saved before the stage is left; comparing the whole call list checks that
    // order.
    ui->QuitConfirmation()->Press("Oui");
    EXPECT_EQ(stage.calls, (std::vector<std::string>{"SaveState", "QuitStage(StartGame)"}));
    EXPECT_FALSE(stageClock.Running());
}

TEST_F(HeadlessStageUITest, APurchasePlaysTheConditionsEvolveSoundOneSecondLaterAndThenForgetsIt) {
    platform::display::support::TempDir appDir;
    std::filesystem::create_directories(appDir.path() / "assets/sounds/evolvesounds");
    // The sound is flat at LEVEL, which lets the test recognise it in the output further down.
    std::filesystem::copy_file(files.writeFlatWav("cold.wav", LEVEL, RATE / 10),
                               appDir.path() / "assets/sounds/evolvesounds/Cold.mp3");
    platform::device::AppDirectory::overridePath(appDir.path());
    const std::string sound = "assets/sounds/evolvesounds/Cold.mp3";
    ui->SetAsset(asset);
    stage.purseCanPay = false;

    ui->BuyCondition("Cold");
    EXPECT_EQ(stage.calls, std::vector<std::string>{"BuyCondition(Cold)"});
    // One second is 100 frames here: after 99 the sound is not yet added, and the next frame adds
    // it.
    frames(99);
    EXPECT_FALSE(manager.soundIsAdded(sound));
    frames(1);
    ASSERT_TRUE(manager.soundIsAdded(sound)) << "a refused purchase sounds all the same";
    EXPECT_EQ(manager.getSound(sound)->group()->groupID(), "SFX");
    // Loading may still be under way once the sound is added, so the test pumps until it is done
    // before it listens.
    ASSERT_TRUE(pumpUntil([&] { return manager.getSound(sound)->loaded(); }));
    frames(2);
    EXPECT_EQ(heardNow().first, LEVEL);
    frames(12);
    EXPECT_FALSE(manager.soundIsAdded(sound)) << "removed once it has played";
    // The path override is shared state, so it is cleared before later tests look up the
    // directory.
    platform::device::AppDirectory::overridePath(std::nullopt);
}

TEST_F(HeadlessStageUITest, DisposeLeavesTheViewsToTheAssetAndForgetsTheStage) {
    ui->SetAsset(asset);
    hud().Top().TapOptions();
    ui->Dispose();
    EXPECT_EQ(ui->Options(), nullptr);
    EXPECT_EQ(ui->numChildren(), 0);
    EXPECT_EQ(hud().TopPanel()->parent(), nullptr);
    EXPECT_FALSE(stageClock.Running()) << "not resumed";
    // The HUD outlives the screen, so its buttons can still be tapped; after Dispose those taps
    // must not reach the stage.
    hud().Top().TapFastForward();
    hud().Top().TapOptions();
    EXPECT_TRUE(stage.calls.empty());
    asset.Dispose();
}
