/*
 * Ties each saved record class to an alias and its members to stored names, which lets the object
 * store write and read records by name. State registers them in a fresh registry whenever it loads
 * or saves, before touching the object store. The strings are part of the saved format: after
 * renaming one, data stored under the old name no longer reaches its member, while a C++ member
 * can be renamed freely as long as its string stays.
 */
#include "app/StoredRecords.hpp"

#include <utility>

#include "platform/store/ClassRegistry.hpp"
#include "stages/StageInfo.hpp"
#include "stages/StageLevel.hpp"

namespace tavorin::app {

using settings::GameSettings;
using stages::GameEventSave;
using stages::HealthConditionSave;
using stages::StageInfo;
using stages::StageLevel;

void StoredRecords::Register(platform::store::ClassRegistry& registry,
                             std::function<GameSettings()> settingsDefaults) {
    // The one record here with a defaults function, because its defaults depend on the device and
    // the moment. LastTimePlayed goes through date and not field, as it holds a moment in
    // milliseconds.
    registry.add<GameSettings>("Settings", std::move(settingsDefaults))
        .field("TrailerPlayedOnce", &GameSettings::TrailerPlayedOnce)
        .field("ShowStageOnce", &GameSettings::ShowStageOnce)
        .field("MusicOn", &GameSettings::MusicOn)
        .field("SoundOn", &GameSettings::SoundOn)
        .field("ShowTutorials", &GameSettings::ShowTutorials)
        .field("Tutorial_Popup_Shown", &GameSettings::Tutorial_Popup_Shown)
        .field("Tutorial_Quorpoints_Shown", &GameSettings::Tutorial_Quorpoints_Shown)
        .field("Tutorial_Immune_Shown", &GameSettings::Tutorial_Immune_Shown)
        .field("Tutorial_Cure_Shown", &GameSettings::Tutorial_Cure_Shown)
        .field("Tutorial_HealthConditionPanel_Shown", &GameSettings::Tutorial_HealthConditionPanel_Shown)
        .field("Tutorial_HealthConditionBottomPanel_Shown", &GameSettings::Tutorial_HealthConditionBottomPanel_Shown)
        .field("Langage", &GameSettings::Langage)
        .date("LastTimePlayed", &GameSettings::LastTimePlayed);

    // The element of StageInfo's HasConditions and HadConditions. TickCount can hold the
    // NOT_STARTED marker instead of a count, so code that restores it has to tell the two apart.
    registry.add<HealthConditionSave>("HealthConditionSave")
        .field("Id", &HealthConditionSave::Id)
        .field("TickCount", &HealthConditionSave::TickCount);

    // The element of StageInfo's GameEvents; a saved run needs this alias as well as its own.
    registry.add<GameEventSave>("GameEventSave")
        .field("Id", &GameEventSave::Id)
        .field("CurrentTime", &GameEventSave::CurrentTime)
        .field("Delay", &GameEventSave::Delay)
        .field("Activated", &GameEventSave::Activated)
        .field("Executed", &GameEventSave::Executed)
        .field("RepeatCount", &GameEventSave::RepeatCount);

    // The last three members are reached through getters and setters, hence property. Ranges are
    // not checked here: State tests the healths, stage number and difficulty after reading, and
    // sets IsLoad itself.
    registry.add<StageInfo>("StageInfo")
        .field("IsLoad", &StageInfo::IsLoad)
        .field("IsFinish", &StageInfo::IsFinish)
        .field("Health_Circulatory", &StageInfo::Health_Circulatory)
        .field("Health_Digestive", &StageInfo::Health_Digestive)
        .field("Health_Immune", &StageInfo::Health_Immune)
        .field("Health_Muscular", &StageInfo::Health_Muscular)
        .field("Health_Nervous", &StageInfo::Health_Nervous)
        .field("Health_Renal", &StageInfo::Health_Renal)
        .field("Health_Respiratory", &StageInfo::Health_Respiratory)
        .field("Health_Skeletal", &StageInfo::Health_Skeletal)
        .field("CurrentTime", &StageInfo::CurrentTime)
        .field("QuorPoints", &StageInfo::QuorPoints)
        .field("QuorPointsSpent", &StageInfo::QuorPointsSpent)
        .field("Score", &StageInfo::Score)
        .field("Cure_ExpectedCureDays", &StageInfo::Cure_ExpectedCureDays)
        .field("Cure_Total", &StageInfo::Cure_Total)
        .field("EmergencyRoomActivated", &StageInfo::EmergencyRoomActivated)
        .field("GameEvents", &StageInfo::GameEvents)
        .field("HasConditions", &StageInfo::HasConditions)
        .field("HadConditions", &StageInfo::HadConditions)
        .property("StageLevelNumber", &StageInfo::StageLevelNumber, &StageInfo::SetStageLevelNumber)
        .property("VictimName", &StageInfo::VictimName, &StageInfo::SetVictimName)
        .property("Difficulty", &StageInfo::Difficulty, &StageInfo::SetDifficulty);

    // StageNumber is what State matches a stored record to a live one by. The stored record then
    // replaces the live one whole, so StageStarsRequired also comes from the save and not from the
    // current build.
    registry.add<StageLevel>("StageLevel")
        .field("AllStageSave", &StageLevel::AllStageSave)
        .field("StageNumber", &StageLevel::StageNumber)
        .field("StageUnlockedFirstTime", &StageLevel::StageUnlockedFirstTime)
        .field("StageUnlocked", &StageLevel::StageUnlocked)
        .field("StageStarsRequired", &StageLevel::StageStarsRequired)
        .field("StageStarsAcquired", &StageLevel::StageStarsAcquired)
        .field("StageFinishDifficulty", &StageLevel::StageFinishDifficulty)
        .field("StageHighestScore", &StageLevel::StageHighestScore)
        .field("StageBestDays", &StageLevel::StageBestDays);
}

}  // namespace tavorin::app
