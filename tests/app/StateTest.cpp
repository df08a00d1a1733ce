/*
 * Checks how settings, stage records and the current run are encoded, stored and loaded again.
 * Most tests put a record into the store, directly or through State::Save, then call State::Load
 * and look at root.settings and StageManager. The stage list and the current run are static there,
 * so a test that plays a new launch resets them between saving and loading. Records are compared
 * by their encoded bytes, which also covers members that hold NaN. The remaining tests pin the
 * encoded form itself: class names, member order and exact bytes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/AmfObject.hpp"
#include "platform/store/AmfSamples.hpp"
#include "platform/store/AmfValue.hpp"
#include "platform/store/LogCapture.hpp"
#include "platform/store/SetAside.hpp"
#include "stages/StageInfo.hpp"
#include "stages/StageLevel.hpp"
#include "StateFixture.hpp"

using namespace tavorin;
using app::State;
using platform::store::Bytes;
using settings::GameSettings;
using stages::GameEventSave;
using stages::HealthConditionSave;
using stages::StageInfo;
using stages::StageLevel;
using stages::StageManager;
using testsupport::TestRoot;
using tests::AmfSamples;

namespace {

constexpr double HOUR_MS = 60 * 60 * 1000;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using StateTest = testsupport::StateTestBase<>;

// Settings with every member away from its default.
GameSettings UsedSettings() {
    // The tutorial switch is off and the shown flags are on, which is the state that a tutorial
    // reset turns around. The tests of the reset and of the damaged record rely on these values
    // differing from the defaults.
    GameSettings settings("ru", 1'600'000'000'000.0);
    settings.TrailerPlayedOnce = true;
    settings.ShowStageOnce = true;
    settings.MusicOn = false;
    settings.SoundOn = false;
    settings.ShowTutorials = false;
    settings.Tutorial_Popup_Shown = true;
    settings.Tutorial_Quorpoints_Shown = true;
    settings.Tutorial_Immune_Shown = true;
    settings.Tutorial_Cure_Shown = true;
    settings.Tutorial_HealthConditionPanel_Shown = true;
    settings.Tutorial_HealthConditionBottomPanel_Shown = true;
    return settings;
}

// A run record with every member set, the snapshot included.
StageInfo UsedRun() {
    StageInfo run;
    // Load sets this flag on a run it offers to continue, so it has to be true here already for
    // the loaded run to encode to the same bytes as the saved one.
    run.IsLoad = true;
    run.IsFinish = true;
    run.Health_Circulatory = 91.5;
    run.Health_Digestive = 82;
    run.Health_Immune = 73;
    run.Health_Muscular = 64;
    run.Health_Nervous = 55;
    run.Health_Renal = 46;
    run.Health_Respiratory = 37;
    // NaN does not equal itself, so a comparison of members would fail for this field even after a
    // perfect round trip; the tests use the encoded bytes or isnan.
    run.Health_Skeletal = NaN;
    run.CurrentTime = 321;
    run.QuorPoints = 17;
    run.QuorPointsSpent = 140;
    run.Score = 52000;
    run.Cure_ExpectedCureDays = 60;
    run.Cure_Total = 12.25;
    run.EmergencyRoomActivated = true;
    run.GameEvents = std::vector<GameEventSave>{{"GoToDoctor", 250, 30000, true, true, 1},
                                                {"Strike", NaN, 45000, false, false, 0}};
    run.HasConditions = std::vector<HealthConditionSave>{{"Flu", 12}, {"Major depression", HealthConditionSave::NOT_STARTED}};
    run.HadConditions = std::vector<HealthConditionSave>{{"Cold", 3}};
    run.SetStageLevelNumber(7);
    run.SetVictimName("Łukasz");
    run.SetDifficulty(3);
    return run;
}

// Returns the names in the order the object lists them, so comparing the result also checks the
// order. The value must be an object, since the result of asObject is used without a check.
std::vector<std::string> MemberNames(const platform::store::AmfValue& value) {
    std::vector<std::string> names;
    for (const auto& member : value.asObject()->sealed) names.push_back(member.name);
    return names;
}

}  // namespace

TEST_F(StateTest, EveryRecordIsATypedObjectOfItsAliasWithItsMembersInDeclaredOrder) {
    using Names = std::vector<std::string>;
    const auto settings = *mapper.toValue(UsedSettings(), "test");
    EXPECT_EQ(settings.asObject()->className, "Settings");
    EXPECT_EQ(MemberNames(settings),
              (Names{"TrailerPlayedOnce", "ShowStageOnce", "MusicOn", "SoundOn", "ShowTutorials", "Tutorial_Popup_Shown",
                     "Tutorial_Quorpoints_Shown", "Tutorial_Immune_Shown", "Tutorial_Cure_Shown",
                     "Tutorial_HealthConditionPanel_Shown", "Tutorial_HealthConditionBottomPanel_Shown", "Langage",
                     "LastTimePlayed"}));
    // The date is a double in GameSettings but has to be stored as a date, not as a plain number.
    EXPECT_EQ(settings.asObject()->find("LastTimePlayed")->kind(), platform::store::AmfValue::Kind::Date);

    const auto run = *mapper.toValue(UsedRun(), "test");
    EXPECT_EQ(run.asObject()->className, "StageInfo");
    EXPECT_EQ(MemberNames(run),
              (Names{"IsLoad", "IsFinish", "Health_Circulatory", "Health_Digestive", "Health_Immune", "Health_Muscular",
                     "Health_Nervous", "Health_Renal", "Health_Respiratory", "Health_Skeletal", "CurrentTime",
                     "QuorPoints", "QuorPointsSpent", "Score", "Cure_ExpectedCureDays", "Cure_Total",
                     "EmergencyRoomActivated", "GameEvents", "HasConditions", "HadConditions", "StageLevelNumber",
                     "VictimName", "Difficulty"}));
    EXPECT_EQ(run.asObject()->find("HasConditions")->asObjectVector()->typeName, "HealthConditionSave");
    EXPECT_EQ(run.asObject()->find("GameEvents")->asObjectVector()->typeName, "GameEventSave");
    // A run whose event list was not set stores null, which is different from an empty vector.
    EXPECT_TRUE(mapper.toValue(StageInfo{}, "test")->asObject()->find("GameEvents")->isNull());

    const auto levels = *mapper.toValue(StageManager::AllStages(), "test");
    ASSERT_EQ(levels.asObjectVector()->typeName, "StageLevel");
    const auto& level = levels.asObjectVector()->items.front();
    EXPECT_EQ(MemberNames(level),
              (Names{"AllStageSave", "StageNumber", "StageUnlockedFirstTime", "StageUnlocked", "StageStarsRequired",
                     "StageStarsAcquired", "StageFinishDifficulty", "StageHighestScore", "StageBestDays"}));
    EXPECT_EQ(level.asObject()->find("AllStageSave")->asObjectVector()->typeName, "StageInfo");
}

TEST_F(StateTest, SavedConditionsAndGameEventsAreTheFormatsBytesExactly) {
    // Worked out by hand from the format's definition: an object (0A) with its traits inline, 2
    // sealed members (23), the class name of 19 characters (27), the member names, the values.
    EXPECT_EQ(AmfSamples::hex(Encoded(HealthConditionSave{"Flu", 5})),
              "0A 23 27 48 65 61 6C 74 68 43 6F 6E 64 69 74 69 6F 6E 53 61 76 65 05 49 64 13 54 69 63 6B 43 6F 75 6E "
              "74 06 07 46 6C 75 04 05");
    // A purchase that had not started: -1 as a 29-bit int is four bytes of ones.
    EXPECT_EQ(AmfSamples::hex(Encoded(HealthConditionSave{std::nullopt, HealthConditionSave::NOT_STARTED})),
              "0A 23 27 48 65 61 6C 74 68 43 6F 6E 64 69 74 69 6F 6E 53 61 76 65 05 49 64 13 54 69 63 6B 43 6F 75 6E "
              "74 01 04 FF FF FF FF");
    // Six sealed members (63); the Numbers as 64-bit doubles, high byte first.
    EXPECT_EQ(AmfSamples::hex(Encoded(GameEventSave{"GoToDoctor", 250, 30000, true, false, 0})),
              "0A 63 1B 47 61 6D 65 45 76 65 6E 74 53 61 76 65 05 49 64 17 43 75 72 72 65 6E 74 54 69 6D 65 0B 44 65 "
              "6C 61 79 13 41 63 74 69 76 61 74 65 64 11 45 78 65 63 75 74 65 64 17 52 65 70 65 61 74 43 6F 75 6E 74 "
              "06 15 47 6F 54 6F 44 6F 63 74 6F 72 05 40 6F 40 00 00 00 00 00 05 40 DD 4C 00 00 00 00 00 03 02 05 00 "
              "00 00 00 00 00 00 00");
}

TEST_F(StateTest, EveryRecordComesBackFromTheStoreAsItWasSaved) {
    root.settings = UsedSettings();
    for (StageLevel& level : StageManager::AllStages()) {
        level.StageUnlocked = level.StageNumber <= 5;
        level.StageUnlockedFirstTime = level.StageNumber == 5;
        // The remainder keeps the stars between 0 and 3: stage 4 gets 0, stage 5 gets 1 and stage
        // 7 gets 3.
        level.StageStarsAcquired = level.StageFinishDifficulty = static_cast<int>(level.StageNumber) % 4;
        level.StageHighestScore = 1000 * static_cast<int>(level.StageNumber);
        level.StageBestDays = 3;
    }
    // The snapshot of a running stage; the stage's own part is the continued-run tests'.
    const StageInfo run = UsedRun();
    // The run goes straight into the store and not through State::Save, so the comparison at the
    // end also needs the save below to leave this key as it is.
    ASSERT_TRUE(Store().set(State::CURRENT_STAGE_INFO, Encoded(run)));
    const Bytes savedLevels = Encoded(StageManager::AllStages());
    ASSERT_TRUE(State::Save(root));
    // Encoded after the save, because saving changes LastTimePlayed to the current time. The stage
    // list is encoded before it, so that comparison would also show a save that altered the
    // levels.
    const Bytes savedSettings = Encoded(root.settings);

    // What a new launch reads.
    root.settings = GameSettings("en", 0);
    StageManager::Init();
    StageManager::SetCurrentStageInfo(nullptr);
    State::Load(root);
    EXPECT_EQ(root.settings.Langage, "ru");
    EXPECT_EQ(root.settings.LastTimePlayed, TestRoot::NOW) << "the save dates the settings";
    EXPECT_EQ(AmfSamples::hex(Encoded(root.settings)), AmfSamples::hex(savedSettings));
    EXPECT_EQ(AmfSamples::hex(Encoded(StageManager::AllStages())), AmfSamples::hex(savedLevels));
    ASSERT_NE(StageManager::CurrentStageInfo(), nullptr);
    EXPECT_EQ(AmfSamples::hex(Encoded(*StageManager::CurrentStageInfo())), AmfSamples::hex(Encoded(run)));
    EXPECT_EQ(StageManager::CurrentStageInfo()->VictimName(), "Łukasz");
    EXPECT_TRUE(std::isnan(StageManager::CurrentStageInfo()->Health_Skeletal));
}

TEST_F(StateTest, AFreshInstallLoadsNothingAndItsFirstSaveStoresNoRun) {
    const GameSettings before = root.settings;
    State::Load(root);
    EXPECT_EQ(root.settings.Langage, before.Langage);
    EXPECT_EQ(root.settings.LastTimePlayed, before.LastTimePlayed);
    EXPECT_EQ(StageManager::AllStages().size(), 12u);
    EXPECT_EQ(StageManager::CurrentStageInfo(), nullptr);

    ASSERT_TRUE(State::Save(root));
    auto store = Store();
    EXPECT_TRUE(store.contains(State::ALL_STAGE_LEVEL));
    EXPECT_TRUE(store.contains(State::GAME_SETTINGS));
    // With no run the key is absent altogether, whereas after a new game it exists and holds null.
    EXPECT_FALSE(store.contains(State::CURRENT_STAGE_INFO));
}

TEST_F(StateTest, ARecordReadBackStartsFromTheDevicesDefaults) {
    // A settings record stored without its language and its date.
    auto store = Store();
    const auto value = AmfSamples::object("Settings", false, {{"MusicOn", platform::store::AmfValue::boolean(false)}});
    ASSERT_TRUE(store.set(State::GAME_SETTINGS, *platform::store::ObjectMapper::encodeValue(value, "test")));
    // The clock moves on an hour so that a date filled in during this load can be told from one
    // set when the root was made.
    root.now = TestRoot::NOW + HOUR_MS;
    State::Load(root);
    EXPECT_FALSE(root.settings.MusicOn);
    // The record has no language, so this value comes from the defaults that the root supplies,
    // while MusicOn comes from the record.
    EXPECT_EQ(root.settings.Langage, "fr");
    EXPECT_EQ(root.settings.LastTimePlayed, root.now);
}

TEST_F(StateTest, TheTutorialComesBackAfterMoreThanSeventyTwoHoursAway) {
    struct Case {
        double lastPlayed;
        bool reset;
    };
    const double now = TestRoot::NOW;
    // The limit is 72 hours, or 259,200,000 ms, and must be exceeded: one minute more resets the
    // tutorial, exactly 72 hours does not. A date in the future gives a negative time away, here
    // -720 hours, and NaN fails any comparison, so neither resets it.
    const std::vector<Case> cases{
        {now - 72 * HOUR_MS - 60'000, true},
        {now - 72 * HOUR_MS, false},
        {now - HOUR_MS, false},
        {now + 10 * 72 * HOUR_MS, false},  // the device's clock was set back
        {NaN, false},                      // stored as a null date
    };
    for (const Case& c : cases) {
        GameSettings stored = UsedSettings();
        stored.Tutorial_HealthConditionBottomPanel_Shown = true;
        stored.LastTimePlayed = c.lastPlayed;
        ASSERT_TRUE(Store().set(State::GAME_SETTINGS, Encoded(stored)));
        State::Load(root);
        const GameSettings& s = root.settings;
        const std::string what = "last played " + std::to_string((now - c.lastPlayed) / HOUR_MS) + " hours ago";
        EXPECT_EQ(s.ShowTutorials, c.reset) << what;
        // A reset clears these five flags together and turns ShowTutorials on; without a reset
        // they stay as UsedSettings has them.
        for (bool shown : {s.Tutorial_Quorpoints_Shown, s.Tutorial_Cure_Shown, s.Tutorial_HealthConditionPanel_Shown,
                           s.Tutorial_Immune_Shown, s.Tutorial_Popup_Shown})
            EXPECT_EQ(shown, !c.reset) << what;
        // This flag is not part of the reset and keeps its stored value in every case.
        EXPECT_TRUE(s.Tutorial_HealthConditionBottomPanel_Shown) << what;
    }
    // The change stays in memory until the next save.
    Store().set(State::GAME_SETTINGS, Encoded([&] {
        GameSettings stored = UsedSettings();
        stored.LastTimePlayed = now - 100 * HOUR_MS;
        return stored;
    }()));
    State::Load(root);
    // Load has already turned the tutorials on in root.settings, but the stored record still has
    // them off. Only the save that follows writes the change.
    EXPECT_FALSE(Decoded<GameSettings>(Store().get(State::GAME_SETTINGS))->ShowTutorials);
    ASSERT_TRUE(State::Save(root));
    EXPECT_TRUE(Decoded<GameSettings>(Store().get(State::GAME_SETTINGS))->ShowTutorials);
}

TEST_F(StateTest, AStoredStageListReplacesOnlyTheRecordsOfTheTwelveStagesItHolds) {
    std::vector<StageLevel> stored;
    // The built-in records do not require 99 stars, so this value marks a record that came from
    // the stored list.
    const auto level = [](double number, int score) {
        StageLevel l;
        l.StageNumber = number;
        l.StageHighestScore = score;
        l.StageStarsRequired = 99;
        return l;
    };
    // Of these six records two are taken, the first for stage 3 and the one for stage 12. Stage
    // 13, the second stage 3, stage 0 and stage 2.5 are left out, which makes the four log lines
    // counted at the end. For a repeated stage the first record wins, so the score is 3000 and not
    // 9999.
    stored.push_back(level(3, 3000));
    stored.push_back(level(13, 13000));
    stored.push_back(level(3, 9999));  // the same stage again
    stored.push_back(level(0, 1));
    stored.push_back(level(2.5, 1));
    stored.push_back(level(12, 12000));
    ASSERT_TRUE(Store().set(State::ALL_STAGE_LEVEL, Encoded(stored)));
    tests::LogCapture log;
    State::Load(root);

    const std::vector<StageLevel>& stages = StageManager::AllStages();
    ASSERT_EQ(stages.size(), 12u);
    // The live list keeps its size and order whatever the stored list holds, so stage n stays at
    // index n - 1.
    for (unsigned i = 0; i < 12; ++i) EXPECT_EQ(stages[i].StageNumber, i + 1);
    EXPECT_EQ(StageManager::GetStageLevel(3)->StageHighestScore, 3000);
    EXPECT_EQ(StageManager::GetStageLevel(3)->StageStarsRequired, 99) << "a stored record replaces the live one whole";
    EXPECT_EQ(StageManager::GetStageLevel(12)->StageHighestScore, 12000);
    EXPECT_EQ(StageManager::GetStageLevel(5)->StageStarsRequired, 6) << "a stage the list lacks keeps its record";
    EXPECT_TRUE(StageManager::GetStageLevel(1)->StageUnlocked);
    EXPECT_EQ(log.count({"AllStageLevel", "is left out"}), 4u);
}

TEST_F(StateTest, ARunWithValuesOutOfRangeIsLoggedAndNotOfferedToContinue) {
    struct Case {
        std::string what;
        void (*damage)(StageInfo&);
        bool offered;
    };
    // Each case changes at most one field of a valid run, so that field alone decides the result.
    // A stage must be a whole number from 1 to 12, a difficulty lies between 1 and 3 and a health
    // between 0 and 100. A health of NaN is accepted, as UsedRun already has one, but a stage of
    // NaN is not.
    const std::vector<Case> cases{
        {"as saved", [](StageInfo&) {}, true},
        {"a health not a number", [](StageInfo& r) { r.Health_Renal = NaN; }, true},
        {"stage 0", [](StageInfo& r) { r.SetStageLevelNumber(0); }, false},
        {"stage 13", [](StageInfo& r) { r.SetStageLevelNumber(13); }, false},
        {"stage 4.5", [](StageInfo& r) { r.SetStageLevelNumber(4.5); }, false},
        {"stage not a number", [](StageInfo& r) { r.SetStageLevelNumber(NaN); }, false},
        {"difficulty 0", [](StageInfo& r) { r.SetDifficulty(0); }, false},
        {"difficulty 4", [](StageInfo& r) { r.SetDifficulty(4); }, false},
        {"a health above 100", [](StageInfo& r) { r.Health_Immune = 100.5; }, false},
        {"a health below 0", [](StageInfo& r) { r.Health_Circulatory = -1; }, false},
    };
    for (const Case& c : cases) {
        StageInfo stored = UsedRun();
        // Stored as false so that the check at the end of the loop proves that Load sets it.
        stored.IsLoad = false;
        c.damage(stored);
        ASSERT_TRUE(Store().set(State::CURRENT_STAGE_INFO, Encoded(stored)));
        // Cleared for each case, or a run accepted earlier could be taken for the result of this
        // one.
        StageManager::SetCurrentStageInfo(nullptr);
        tests::LogCapture log;
        State::Load(root);
        const auto& loaded = StageManager::CurrentStageInfo();
        EXPECT_EQ(loaded != nullptr, c.offered) << c.what;
        EXPECT_EQ(log.count({"CurrentStageInfo", "not offered to continue"}), c.offered ? 0u : 1u) << c.what;
        if (loaded) {
            EXPECT_TRUE(loaded->IsLoad) << c.what;
        }
    }
}

TEST_F(StateTest, ANewGameLeavesNoRunInMemoryOrInTheStore) {
    ASSERT_TRUE(Store().set(State::CURRENT_STAGE_INFO, Encoded(UsedRun())));
    State::Load(root);
    ASSERT_NE(StageManager::CurrentStageInfo(), nullptr);
    ASSERT_TRUE(State::ResetCurrentStage());
    ASSERT_TRUE(State::Save(root));
    EXPECT_EQ(StageManager::CurrentStageInfo(), nullptr);
    // The key remains and its value is null, so contains is true while get returns nothing. The
    // load that follows must treat this as no run.
    EXPECT_TRUE(Store().contains(State::CURRENT_STAGE_INFO));
    EXPECT_FALSE(Store().get(State::CURRENT_STAGE_INFO).has_value()) << "stored as null";
    State::Load(root);
    EXPECT_EQ(StageManager::CurrentStageInfo(), nullptr);

    ASSERT_TRUE(State::Reset());
    auto store = Store();
    // Reset leaves all three keys in place with null values; it does not remove them.
    for (const std::string& key : {State::GAME_SETTINGS, State::ALL_STAGE_LEVEL, State::CURRENT_STAGE_INFO}) {
        EXPECT_TRUE(store.contains(key)) << key;
        EXPECT_FALSE(store.get(key).has_value()) << key;
    }
}

TEST_F(StateTest, ADamagedValueLoadsAsDefaultsAndIsKeptWhileTheOtherKeysLoad) {
    root.settings = UsedSettings();
    StageManager::GetStageLevel(4)->StageHighestScore = 4400;
    ASSERT_TRUE(Store().set(State::CURRENT_STAGE_INFO, Encoded(UsedRun())));
    ASSERT_TRUE(State::Save(root));
    // The settings' bytes cut short, as a torn write of another program would leave them.
    Bytes damaged = *Store().get(State::GAME_SETTINGS);
    // Half of the encoded bytes ends inside the record, so decoding must fail rather than return
    // the members read so far.
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(Store().set(State::GAME_SETTINGS, damaged));

    // The language en differs from the stored ru, and MusicOn is true here but false in the
    // record, so the checks below would notice even a partly applied record.
    root.settings = GameSettings("en", 0);
    StageManager::Init();
    StageManager::SetCurrentStageInfo(nullptr);
    tests::LogCapture log;
    State::Load(root);
    EXPECT_EQ(root.settings.Langage, "en") << "the settings keep their defaults";
    EXPECT_TRUE(root.settings.MusicOn);
    EXPECT_EQ(StageManager::GetStageLevel(4)->StageHighestScore, 4400);
    ASSERT_NE(StageManager::CurrentStageInfo(), nullptr);
    EXPECT_EQ(StageManager::CurrentStageInfo()->VictimName(), "Łukasz");
    // One line reports that the value is unreadable and another that it was kept, each exactly
    // once for the one damaged key.
    EXPECT_EQ(log.count({"Morbana.db \"GameSettings\"", "unreadable"}), 1u);
    EXPECT_EQ(log.count({"Morbana.db \"GameSettings\"", "kept in the table set_aside"}), 1u);

    // The next save writes the defaults; the damaged bytes stay kept aside.
    ASSERT_TRUE(State::Save(root));
    EXPECT_EQ(Decoded<GameSettings>(Store().get(State::GAME_SETTINGS))->Langage, "en");
    // Exactly one copy is kept, byte for byte, and the save that overwrote the key neither removed
    // it nor added another.
    EXPECT_EQ(tests::SetAside(folder.file("Morbana.db"), State::GAME_SETTINGS), std::vector<Bytes>{damaged});
}
