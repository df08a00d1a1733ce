#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/media/SubtitleCue.hpp"

namespace tavorin::platform::media {

// The cues of one subtitle file and what to show at a moment of the video.
class SubtitleTrack {
public:
    SubtitleTrack() = default;
    explicit SubtitleTrack(std::vector<SubtitleCue> cues);

    // Parses SubRip text; each problem is logged once with `sourceName` and its line.
    static SubtitleTrack fromSubRip(std::string_view text, const std::string& sourceName);
    // A missing or unreadable file is logged and gives an empty track: the video plays on.
    static SubtitleTrack load(const std::string& path);

    const std::vector<SubtitleCue>& cues() const { return cues_; }
    bool empty() const { return cues_.empty(); }
    // Every cue showing at `time`, in start order, one below the other; empty when none.
    std::string textAt(core::Duration time) const;

private:
    std::vector<SubtitleCue> cues_;
};

}  // namespace tavorin::platform::media
