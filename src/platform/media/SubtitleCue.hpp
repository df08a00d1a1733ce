#pragma once

#include <string>

#include "platform/core/Time.hpp"

namespace tavorin::platform::media {

// One subtitle: shown from `start` up to (not including) `end`. Its lines are joined by '\n'
// and carry no formatting tags.
struct SubtitleCue {
    int number = 0;  // as written in the file; 0 when the file gave none
    core::Duration start{0};
    core::Duration end{0};
    std::string text;

    bool operator==(const SubtitleCue&) const = default;
};

}  // namespace tavorin::platform::media
