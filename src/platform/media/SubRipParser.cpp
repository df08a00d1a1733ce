/*
 * Turns the raw bytes of a subtitle file into sorted cues and a list of errors. decode() settles
 * the byte-order mark and UTF-16, splitLines() cuts the text into views, and Reader walks those
 * lines with a single index, using parseTiming() and stripTags() on the way. Bytes that are not
 * UTF-8 are repaired later, line by line, so the error can name the line. Errors do not stop the
 * parse: the reader moves on to the next cue.
 */
#include "platform/media/SubRipParser.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tavorin::platform::media {

namespace {

// The casts matter: std::isspace is undefined for negative values, which bytes above 0x7F can be
// where char is signed.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// An empty string is not a number here, and signs or inner spaces are refused.
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Spreads the code point over one to four bytes, six bits in each byte after the first. U+00E9
// becomes C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    // Two bytes make one unit; an odd byte at the end is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // A surrogate pair carries ten bits in each half: D83D DE00 gives 0x10000 + 0xF400
                // + 0x200 = U+1F600. The second unit is then skipped as well.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, cp);
    }
    return out;
}

// Length of the valid UTF-8 sequence at `s[i]`, or 0.
std::size_t utf8Length(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A sequence cut off by the end of the line counts as invalid.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

// Text that is not UTF-8 is almost always Latin-1 / Windows-1252 in old subtitle files.
std::string asUtf8(std::string_view line, bool& repaired) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t n = utf8Length(line, i);
        if (n > 0) {
            out.append(line.substr(i, n));
            i += n;
        } else {
            // Latin-1 byte values equal their code points, so a lone E9 at the end of a line
            // becomes U+00E9. Only this one byte is converted, and valid sequences around it stay
            // as they are.
            appendUtf8(out, static_cast<unsigned char>(line[i]));
            repaired = true;
            ++i;
        }
    }
    return out;
}

std::string decode(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return fromUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return fromUtf16(bytes.substr(2), true);
    return std::string(bytes);
}

// The lines are views into `text`, which must outlive them. Blank lines are kept because they
// separate cues and keep line numbers right: "a\r\n\r\nb" gives "a", "" and "b". A line end at the
// very end adds no extra line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < text.size()) lines.push_back(text.substr(begin));
    return lines;
}

std::optional<long long> number(std::string_view s) {
    long long v = 0;
    if (!allDigits(s)) return std::nullopt;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Digits too many for a long long end here as no number.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<core::Duration> SubRipParser::parseTime(std::string_view text) {
    text = trim(text);
    const std::size_t sep = text.find_first_of(",.");
    std::string_view clock = text.substr(0, sep);
    long long millis = 0;
    if (sep != std::string_view::npos) {
        std::string_view frac = text.substr(sep + 1);
        if (frac.empty() || frac.size() > 3 || !allDigits(frac)) return std::nullopt;
        // One to three digits always fit, so number() has a value here.
        millis = *number(frac);
        for (std::size_t k = frac.size(); k < 3; ++k) millis *= 10;  // ",5" is half a second
    }
    std::vector<long long> parts;
    while (true) {
        const std::size_t colon = clock.find(':');
        const auto part = number(clock.substr(0, colon));
        if (!part) return std::nullopt;
        parts.push_back(*part);
        if (colon == std::string_view::npos) break;
        clock.remove_prefix(colon + 1);
    }
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    // Without hours, "01:02,500" gives {1, 2}, which becomes {0, 1, 2} and so 62500 ms.
    if (parts.size() == 2) parts.insert(parts.begin(), 0);
    // Minutes and seconds must stay below 60, so "01:75,000" is refused. Hours have no such limit.
    if (parts[1] >= 60 || parts[2] >= 60) return std::nullopt;
    return core::Milliseconds(((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 1000 + millis);
}

// Checks only that both times can be read; readCue() checks their order.
std::optional<std::pair<core::Duration, core::Duration>> SubRipParser::parseTiming(std::string_view line) {
    const std::size_t arrow = line.find("-->");
    if (arrow == std::string_view::npos) return std::nullopt;
    std::string_view rest = trim(line.substr(arrow + 3));
    // "00:00:04,000 X1:40" is cut to "00:00:04,000". The trim before it matters, since a leading
    // space would leave nothing.
    rest = rest.substr(0, rest.find_first_of(" \t"));  // screen coordinates may follow
    const auto start = parseTime(line.substr(0, arrow));
    const auto end = parseTime(rest);
    if (!start || !end) return std::nullopt;
    return std::make_pair(*start, *end);
}

// Removes only what it recognises. "</I>" and "<font color=...>" match by their lower-case name
// without slash or attributes, and "{\an8}" by its backslash. "a < b > c" and "{sigh}" stay as
// text, as does a bracket that is never closed.
std::string SubRipParser::stripTags(std::string_view line) {
    static constexpr std::string_view TAGS[] = {"i", "b", "u", "s", "font"};
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const std::size_t close = c == '<' ? line.find('>', i) : c == '{' ? line.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            std::string_view inner = line.substr(i + 1, close - i - 1);
            bool tag = c == '{' && inner.starts_with('\\');
            if (c == '<') {
                if (inner.starts_with('/')) inner.remove_prefix(1);
                std::string name(inner.substr(0, inner.find(' ')));
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char ch) { return std::tolower(ch); });
                tag = std::find(std::begin(TAGS), std::end(TAGS), name) != std::end(TAGS);
            }
            if (tag) {
                // The loop's own step then moves past the closing bracket.
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Walks the lines once: a cue is an optional number line, a timing line, then text lines up
// to a blank line (or up to the next cue's number and timing, for files that lost a blank).
class SubRipParser::Reader {
public:
    // Holds views only, so the text passed in must live as long as the reader.
    explicit Reader(std::string_view text) : lines_(splitLines(text)) {}

    // Each readCue() starts on a non-blank line and moves past at least one, so the loop ends. The
    // result is moved out, so a reader runs once.
    Result run() {
        while (skipBlank()) readCue();
        // Cues with the same start keep their order in the file.
        std::stable_sort(result_.cues.begin(), result_.cues.end(),
                         [](const SubtitleCue& a, const SubtitleCue& b) { return a.start < b.start; });
        return std::move(result_);
    }

private:
    bool skipBlank() {
        while (at_ < lines_.size() && trim(lines_[at_]).empty()) ++at_;
        return at_ < lines_.size();
    }
    // An arrow is enough, so a line with damaged times is reported as a bad timing line and not
    // taken for subtitle text.
    bool isTiming(std::size_t i) const { return i < lines_.size() && lines_[i].find("-->") != std::string_view::npos; }
    // A number counts only with a timing line right after it, so a spoken "1984" stays text. The
    // caller must pass an existing line.
    bool startsCue(std::size_t i) const { return isTiming(i) || (allDigits(trim(lines_[i])) && isTiming(i + 1)); }
    int lineNumber(std::size_t i) const { return static_cast<int>(i) + 1; }
    void error(std::size_t i, std::string message) { result_.errors.push_back({lineNumber(i), std::move(message)}); }
    // Drops the rest of a broken cue, so its text lines do not each raise another error.
    void skipToBlank() {
        while (at_ < lines_.size() && !trim(lines_[at_]).empty()) ++at_;
    }

    void readCue() {
        SubtitleCue cue;
        if (!isTiming(at_)) {
            const std::string_view first = trim(lines_[at_]);
            if (!allDigits(first) || !isTiming(at_ + 1)) {
                error(at_, "expected a cue number or a timing line, found \"" + std::string(first) + "\"");
                skipToBlank();
                return;
            }
            // A number too long to parse becomes 0, the same as no number.
            cue.number = static_cast<int>(number(first).value_or(0));
            ++at_;
        }
        // The index moves on before parsing, while timingLine keeps the place that errors refer
        // to.
        const std::size_t timingLine = at_++;
        const auto timing = parseTiming(lines_[timingLine]);
        if (!timing) {
            error(timingLine, "bad timing line \"" + std::string(trim(lines_[timingLine])) + "\"");
            skipToBlank();
            return;
        }
        // Equal times pass this check, though such a cue never shows because its end is exclusive.
        if (timing->second < timing->first) {
            error(timingLine, "the cue ends before it starts");
            skipToBlank();
            return;
        }
        cue.start = timing->first;
        cue.end = timing->second;
        readText(cue);
        // No skipping is needed, as readText() has already stopped at a blank line, at the next
        // cue or at the end.
        if (cue.text.empty()) {
            error(timingLine, "the cue has no text");
            return;
        }
        result_.cues.push_back(std::move(cue));
    }

    void readText(SubtitleCue& cue) {
        for (; at_ < lines_.size() && !trim(lines_[at_]).empty() && !startsCue(at_); ++at_) {
            bool repaired = false;
            const std::string line = asUtf8(lines_[at_], repaired);
            // The repaired text is still used; the error only records the change.
            if (repaired) error(at_, "text that is not UTF-8, read as Latin-1");
            // Tags go before the trim, so a line holding only "<i></i>" becomes empty and leaves
            // no gap in the cue.
            const std::string text(trim(stripTags(line)));
            if (text.empty()) continue;
            if (!cue.text.empty()) cue.text += '\n';
            cue.text += text;
        }
    }

    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
    Result result_;
};

SubRipParser::Result SubRipParser::parse(std::string_view bytes) {
    // This copy must live until run() returns, because the reader's lines point into it.
    const std::string text = decode(bytes);
    return Reader(text).run();
}

}  // namespace tavorin::platform::media
