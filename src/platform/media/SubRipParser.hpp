#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/media/SubtitleCue.hpp"

namespace tavorin::platform::media {

// Reads SubRip (.srt) text as real files come: with or without a byte-order mark (UTF-8 or
// UTF-16), CRLF, LF or CR line ends, a comma or a dot before the milliseconds, extra blank
// lines, cue numbers missing or out of order, several lines per cue, simple <i>/<b>/<u>/<font>
// and {\...} tags (removed). A broken cue is reported with its line number and skipped; every
// good cue is kept, sorted by start time.
class SubRipParser {
public:
    struct Error {
        int line = 0;
        std::string message;
        bool operator==(const Error&) const = default;
    };
    struct Result {
        std::vector<SubtitleCue> cues;
        std::vector<Error> errors;
    };

    static Result parse(std::string_view bytes);

    // "00:01:02,500" (also "0:1:2.5", "01:02,500") to a time; nothing when it is no time.
    static std::optional<core::Duration> parseTime(std::string_view text);
    // "start --> end" with anything (screen coordinates) after the end time.
    static std::optional<std::pair<core::Duration, core::Duration>> parseTiming(std::string_view line);
    static std::string stripTags(std::string_view line);

private:
    class Reader;
};

}  // namespace tavorin::platform::media
