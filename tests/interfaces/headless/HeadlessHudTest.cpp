/*
 * Exercises the headless HUD panels, from the bottom bars to the options. Tests either call a
 * panel's setters and read back what it shows, or call its Tap methods and collect the events it
 * sends. Heartbeats take another path: they are dispatched on the body's circulatory system and
 * reach the electrocardiogram from there. The options test works on the shared record, sound
 * manager and text resources, so its steps build on one another.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "StageViewsFixture.hpp"
#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/Circulatory.hpp"
#include "events/HudEvent.hpp"
#include "events/StageEvent.hpp"
#include "interfaces/headless/HeadlessElectrocardiogram.hpp"
#include "interfaces/headless/HeadlessEndStagePanel.hpp"
#include "interfaces/headless/HeadlessOptionsPanel.hpp"
#include "sounds/AeSoundGroup.hpp"

using namespace tavorin;
using namespace tavorin::interfaces::headless;
using events::HudEvent;
using platform::core::Event;

namespace {

class HeadlessHudTest : public viewtest::StageViewsFixture {
protected:
    // "type SystemName StartPanel" for each HUD event heard on the panel.
    void listen(platform::core::EventDispatcher& panel, const std::string& type) {
        panel.addEventListener(type, [this](Event& e) {
            // A reference cast throws std::bad_cast if the panel sends another event class, which
            // fails the test. Absent optional fields print as a dash, so a tap on the Digestive
            // bar gives "systembar_clicked Digestive -".
            const auto& hudEvent = dynamic_cast<HudEvent&>(e);
            std::string line = e.type();
            if (hudEvent.params) {
                line += " " + hudEvent.params->SystemName.value_or("-");
                line += " " + hudEvent.params->HealthConditionStartPanel.value_or("-");
            }
            heardEvents.push_back(line);
        });
    }

    // Dispatches on the body, not on the view, so the test also covers the electrocardiogram's
    // link to the circulatory system.
    void beat(double systemRate) {
        anatomy::AnatomyParams params;
        params.systemRate = systemRate;
        anatomy::AnatomyEvent event(anatomy::AnatomyEvent::SYSTEM_RATE_UPDATE, params);
        body.Circulatory()->dispatchEvent(event);
    }

    std::vector<std::string> heardEvents;
};

}  // namespace

TEST_F(HeadlessHudTest, TheBottomBarsShowQuorPointsOutOfFiftyAndTheRecoveryInPerCent) {
    HeadlessBottomPanelUI& bottom = hud().Bottom();
    EXPECT_EQ(bottom.RecoveryBar().Text(), "0%") << "forced to 0 when built";
    bottom.UpdateQuorPoints(25);
    EXPECT_EQ(bottom.PointBar().Text(), "25");
    EXPECT_EQ(bottom.Points().Progress(), 50);
    EXPECT_EQ(bottom.FloatingDifference(), 25);
    // Progress is points * 100 / 50: 25 gives 50 and 60.5 gives 121, so the value is not capped at
    // 100. Passing false leaves no floating difference.
    bottom.UpdateQuorPoints(60.5, false);
    EXPECT_EQ(bottom.PointBar().Text(), "60.5");
    EXPECT_EQ(bottom.Points().Progress(), 121);
    EXPECT_EQ(bottom.FloatingDifference(), std::nullopt);

    bottom.UpdateRemedyPoints(37);
    EXPECT_EQ(bottom.RecoveryBar().Text(), "37%");
    EXPECT_EQ(bottom.Recovery().Progress(), 37);

    listen(bottom, HudEvent::OPENHEALTHCONDITIONPANEL);
    listen(hud().Immune(), HudEvent::OPENHEALTHCONDITIONPANEL);
    bottom.TapPointBar();
    bottom.TapRecoveryBar();
    hud().Immune().Tap();
    EXPECT_EQ(heardEvents, (std::vector<std::string>{"openhealthconditionpanel - Diseases",
                                                     "openhealthconditionpanel - Recovery",
                                                     "openhealthconditionpanel Immune Diseases"}));
}

TEST_F(HeadlessHudTest, TheImmuneGaugeHoldsItsHealthWithin0And100) {
    // Pairs of given and shown health. Values out of range go to the nearer bound, the bounds
    // themselves are kept, and 40.4 shows that fractions are not rounded.
    const std::vector<std::pair<double, double>> rows = {{40.4, 40.4}, {120, 100}, {-5, 0}, {100, 100}, {0, 0}};
    for (const auto& [given, shown] : rows) {
        hud().Immune().SetHealth(given);
        EXPECT_EQ(hud().Immune().Health(), shown) << given;
    }
}

TEST_F(HeadlessHudTest, TheAnatomyPanelShowsEachSystemAndOneSelection) {
    HeadlessAnatomyPanelUI& panel = hud().Anatomy();
    EXPECT_EQ(panel.Health("Nervous"), 100);
    panel.SetNervousHealth(41);
    panel.SetRenalHealth(0);
    panel.SetSelectedSystem("Circulatory");
    panel.SetSelectedSystem("Renal");
    EXPECT_EQ(panel.Health("Nervous"), 41);
    EXPECT_EQ(panel.Health("Renal"), 0);
    EXPECT_EQ(panel.SelectedSystemName(), "Renal");
    listen(panel, HudEvent::SYSTEMBAR_CLICKED);
    panel.TapSystemBar("Digestive");
    EXPECT_EQ(heardEvents, std::vector<std::string>{"systembar_clicked Digestive -"});
}

TEST_F(HeadlessHudTest, TheElectrocardiogramFollowsTheBeatAndBeepsOnlyForALivingPatientInTheEmergencyRoom) {
    registerSound(stages::StageAsset::Sound_Electrocardiogram);
    auto& ecg = static_cast<HeadlessElectrocardiogram&>(hud().Anatomy().ElectrocardiogramUI());
    // The time scale is 1000 / systemRate times the clock's fast-forward ratio: 1000 / 800 = 1.25
    // here, and 1000 / 1000 * 1.5 = 1.5 below.
    beat(800);
    EXPECT_DOUBLE_EQ(ecg.TimeScale(), 1.25);
    EXPECT_FALSE(manager.soundIsPlaying(stages::StageAsset::Sound_Electrocardiogram));

    stageClock.SetFastFowardRatio(1.5);
    stage.inEmergencyRoom = true;
    beat(1000);
    EXPECT_DOUBLE_EQ(ecg.TimeScale(), 1.5);
    EXPECT_TRUE(manager.soundIsPlaying(stages::StageAsset::Sound_Electrocardiogram));

    // Silences the earlier beep, so the next check can only see a sound started by the beat after
    // death.
    manager.stopSound(stages::StageAsset::Sound_Electrocardiogram);
    stage.dead = true;
    beat(1000);
    EXPECT_FALSE(manager.soundIsPlaying(stages::StageAsset::Sound_Electrocardiogram));
    // Death and a beat do not flatten the line by themselves; it changes when SetCorrectLine is
    // called.
    EXPECT_FALSE(ecg.Flat());
    ecg.SetCorrectLine();
    EXPECT_TRUE(ecg.Flat());
}

TEST_F(HeadlessHudTest, TheEmergencyRoomOverlayNeverTakesATouch) {
    HeadlessEmergencyRoomUI& room = hud().Room();
    EXPECT_FALSE(room.visible());
    room.Start();
    room.Start();
    EXPECT_TRUE(room.visible());
    EXPECT_EQ(room.Starts(), 2);
    room.Stop();
    EXPECT_FALSE(room.visible());
    EXPECT_FALSE(room.touchable());
}

TEST_F(HeadlessHudTest, TheEndPanelLeadsOnOnceWithRetryOrNothing) {
    // Pairs a tap method with the destination expected in STAGE_FINISH; the listener records an
    // empty string when the event carries none.
    struct Row {
        void (HeadlessEndStagePanel::*tap)();
        const char* expected;
    };
    for (const Row& row : {Row{&HeadlessEndStagePanel::TapRetry, "Retry"}, Row{&HeadlessEndStagePanel::TapNext, ""},
                           Row{&HeadlessEndStagePanel::TapMainMenu, ""}}) {
        // Each row needs its own panel, since the first tap finishes the panel and the second must
        // then do nothing.
        const auto panel = std::static_pointer_cast<HeadlessEndStagePanel>(hud().GetEndPanel(true));
        EXPECT_TRUE(panel->UserWon());
        std::vector<std::string> finishes;
        panel->addEventListener(events::StageEvent::STAGE_FINISH, [&](Event& e) {
            const std::any& where = dynamic_cast<events::StageEvent&>(e).params;
            finishes.push_back(where.has_value() ? std::any_cast<std::string>(where) : "");
            // Checked inside the listener: the panel must be locked before the event goes out, not
            // after.
            EXPECT_FALSE(panel->touchable());
        });
        (panel.get()->*row.tap)();
        (panel.get()->*row.tap)();
        EXPECT_EQ(finishes, std::vector<std::string>{row.expected});
        EXPECT_GT(panel->Width(), 0);
        EXPECT_GT(panel->Height(), 0);
    }
}

TEST_F(HeadlessHudTest, TheOptionsChangeTheSettingsAtOnceAndALanguageWaitsForTheNextStart) {
    const auto options = std::static_pointer_cast<HeadlessOptionsPanel>(app::GlobalAsset::GetOptionsPanel());
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->MusicSwitch());
    EXPECT_EQ(options->LanguagePicked(), "fr");

    options->SwitchMusic(false);
    EXPECT_FALSE(record.MusicOn);
    // Music and SFX are muted through separate groups, so switching one must leave the other
    // alone.
    EXPECT_TRUE(manager.getGroup("Music")->mute());
    EXPECT_FALSE(manager.getGroup("SFX")->mute());
    options->SwitchSound(false);
    EXPECT_TRUE(manager.getGroup("SFX")->mute());
    options->SwitchMusic(true);
    EXPECT_FALSE(manager.getGroup("Music")->mute());

    // Starts from a tutorial already marked as shown, so that switching off and on has something
    // to clear.
    record.Tutorial_Popup_Shown = true;
    options->SwitchTutorials(false);
    options->SwitchTutorials(true);
    EXPECT_TRUE(record.ShowTutorials);
    EXPECT_FALSE(record.Tutorial_Popup_Shown) << "every step shows again";

    options->PickLanguage("fr");
    EXPECT_EQ(options->LanguageWarning(), nullptr) << "the language already set";
    options->PickLanguage("xx");
    EXPECT_EQ(record.Langage, "fr") << "only the seven of the list";
    // The choice is stored at once, yet the warning is still in French because the loaded texts
    // are not replaced.
    options->PickLanguage("ru");
    EXPECT_EQ(record.Langage, "ru");
    ASSERT_NE(options->LanguageWarning(), nullptr);
    EXPECT_EQ(options->LanguageWarning()->Message().Title, "Langue");
    EXPECT_EQ(options->LanguageWarning()->Message().Message, "Au prochain lancement.");
    EXPECT_EQ(options->LanguageWarning()->Buttons(), std::vector<std::string>{"Fermer"});
    EXPECT_EQ(resources::Resources::GetValue("Button.Yes"), "Oui") << "the texts stay until the next start";
    options->LanguageWarning()->Press("Fermer");
    EXPECT_EQ(options->LanguageWarning(), nullptr);

    std::vector<bool> quits;
    options->addEventListener(HudEvent::CLOSEOPTIONSPANEL,
                              [&](Event& e) { quits.push_back(dynamic_cast<HudEvent&>(e).params->OverPanelQuit); });
    // OverPanelQuit tells the two ways of closing apart, false to resume and true to quit; both
    // arrive as the same event type.
    options->TapResume();
    options->TapQuit();
    EXPECT_EQ(quits, (std::vector<bool>{false, true}));

    // The stored code is changed directly in the record, so a new panel is fetched to see what it
    // selects from it.
    record.Langage = "zh";
    const auto unknown = std::static_pointer_cast<HeadlessOptionsPanel>(app::GlobalAsset::GetOptionsPanel());
    EXPECT_EQ(unknown->LanguagePicked(), std::nullopt) << "a stored code outside the list selects nothing";
}
