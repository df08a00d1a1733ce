#pragma once

namespace tavorin::stages {

// A run is played at 1, 2 or 3; a win earns as many stars.
struct StageDifficultyType {
    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;
    static constexpr int BRUTAL = 4;
};

}  // namespace tavorin::stages
