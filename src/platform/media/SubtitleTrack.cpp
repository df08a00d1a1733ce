/*
 * Keeps the cues of one file sorted by start time and finds those showing at a given moment.
 * load() reads the file and fromSubRip() parses it and logs its errors, and both end in the
 * constructor that sorts.
 */
#include "platform/media/SubtitleTrack.hpp"

#include <algorithm>

#include "platform/core/Files.hpp"
#include "platform/core/Log.hpp"
#include "platform/media/SubRipParser.hpp"

namespace tavorin::platform::media {

SubtitleTrack::SubtitleTrack(std::vector<SubtitleCue> cues) : cues_(std::move(cues)) {
    // textAt() depends on this order, so it is set here for cues from any source.
    std::stable_sort(cues_.begin(), cues_.end(),
                     [](const SubtitleCue& a, const SubtitleCue& b) { return a.start < b.start; });
}

SubtitleTrack SubtitleTrack::fromSubRip(std::string_view text, const std::string& sourceName) {
    SubRipParser::Result parsed = SubRipParser::parse(text);
    for (const auto& e : parsed.errors)
        core::Log::trace("media/SubtitleTrack.cpp fromSubRip",
                         sourceName + ":" + std::to_string(e.line) + ": " + e.message);
    return SubtitleTrack(std::move(parsed.cues));
}

SubtitleTrack SubtitleTrack::load(const std::string& path) {
    auto bytes = core::Files::read(path);
    if (!bytes) {
        core::Log::trace("media/SubtitleTrack.cpp load", "cannot open " + path + ", no subtitles");
        return {};
    }
    return fromSubRip(*bytes, path);
}

std::string SubtitleTrack::textAt(core::Duration time) const {
    std::string text;
    for (const SubtitleCue& cue : cues_) {
        // Later cues start no earlier, so none of them can be showing yet.
        if (cue.start > time) break;
        // Cues may overlap, so one that is over does not end the search. At 4 s, a cue from 2 to 3
        // s is passed over and one from 2.5 to 6 s is shown.
        if (time >= cue.end) continue;
        if (!text.empty()) text += '\n';
        text += cue.text;
    }
    return text;
}

}  // namespace tavorin::platform::media
