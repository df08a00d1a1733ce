#pragma once

#include <string>

#include "platform/store/StoreStatus.hpp"

namespace tavorin::app {

class StateRoot;

// The one place where the game reads and writes what it keeps between launches: the player's
// settings, the progress of the twelve stages and the snapshot of the game in progress, under
// three keys of the local store "Morbana", each the format's encoding of one record or list.
// Every operation opens the store, works, flushes and closes it; nothing is kept between calls.
class State {
public:
    static inline const std::string STORE_NAME = "Morbana";
    static inline const std::string GAME_SETTINGS = "GameSettings";
    static inline const std::string ALL_STAGE_LEVEL = "AllStageLevel";
    static inline const std::string CURRENT_STAGE_INFO = "CurrentStageInfo";
    // Away longer than this, the player is offered the tutorial again.
    static constexpr double TUTORIAL_RESET_HOURS = 72;

    // Reads the three keys into the live records; a key that is not stored leaves its record as
    // it is. The settings replace the root's (and turn the tutorial on again after more than 72
    // hours away); the stored stage records replace the live ones of the same numbers, 1 to 12;
    // the stored run becomes the current one, marked as loaded, unless its stage, difficulty or
    // healths are out of range. A value that cannot be read is logged, a copy of it is kept in the
    // store, and its record keeps its defaults; the other keys load as ever.
    static void Load(StateRoot& root);
    // Writes the snapshot of the running stage (once it has started and has a run record), the
    // stage records and the settings, dated now, in one transaction: a crash or a power cut
    // leaves the previous save whole. A store that cannot be written (no space left) gives the
    // failure, already logged; the records in memory stay valid either way.
    [[nodiscard]] static platform::store::StoreStatus Save(StateRoot& root);
    // A new game: no run record, in memory and in the store.
    [[nodiscard]] static platform::store::StoreStatus ResetCurrentStage();
    // ResetCurrentStage, then no stage records and no settings in the store.
    [[nodiscard]] static platform::store::StoreStatus Reset();
};

}  // namespace tavorin::app
