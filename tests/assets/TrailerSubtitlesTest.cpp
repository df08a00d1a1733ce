/*
 * Checks the trailer's subtitle file in each listed language. Parse turns a file's bytes into cues
 * and a list of format errors, and the two parameterised tests work on that result. One test
 * judges a file by itself, for encoding, numbering, timing, line length and glyphs; the other
 * compares its cue times with the English file.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "assets/AssetTextChecks.hpp"

using tavorin::tests::assets::AssetTextChecks;

namespace {

// The trailer player takes "assets/videos/" + the language code + ".srt".
const std::string VideoDir = std::string(TAVORIN_SOURCE_DIR) + "/assets/videos/";

struct Cue {
    int index = 0;
    int startMs = 0;
    int endMs = 0;
    std::vector<std::string> lines;
};

// Errors do not discard the cues read before them, so a test can report both.
struct SubRip {
    std::vector<Cue> cues;
    std::vector<std::string> errors;
};

// Reads four groups in a row, starting at the given one: 00:01:02,500 gives (1 * 60 + 2) * 1000 +
// 500 = 62500.
int ToMs(const std::smatch& m, int first) {
    return ((std::stoi(m[first]) * 60 + std::stoi(m[first + 1])) * 60 + std::stoi(m[first + 2])) * 1000 + std::stoi(m[first + 3]);
}

// A strict reader: numbered blocks, one timing line, one or two text lines, a blank line between.
SubRip Parse(const std::string& bytes) {
    static const std::regex timing(R"((\d{2}):(\d{2}):(\d{2}),(\d{3}) --> (\d{2}):(\d{2}):(\d{2}),(\d{3}))");
    SubRip srt;
    std::istringstream in(bytes);
    std::string line;
    int lineNumber = 0;
    auto next = [&] {
        if (!std::getline(in, line)) return false;
        ++lineNumber;
        // getline leaves the carriage return of a CRLF file in place, and with it a blank line
        // would not count as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    };
    while (next()) {
        if (line.empty()) {
            srt.errors.push_back("line " + std::to_string(lineNumber) + ": blank line where a cue number belongs");
            // A stray blank line does no harm to the position, so reading goes on. The errors
            // below stop it, since the start of the next block is then unknown.
            continue;
        }
        Cue cue;
        if (!std::regex_match(line, std::regex(R"([1-9]\d*)"))) {
            srt.errors.push_back("line " + std::to_string(lineNumber) + ": not a cue number: " + line);
            break;
        }
        cue.index = std::stoi(line);
        std::smatch m;
        if (!next() || !std::regex_match(line, m, timing)) {
            srt.errors.push_back("line " + std::to_string(lineNumber) + ": not a timing line: " + line);
            break;
        }
        // The match points into the string that next() overwrites, so both times must be taken
        // before the text lines are read.
        cue.startMs = ToMs(m, 1);
        cue.endMs = ToMs(m, 5);
        while (next() && !line.empty()) cue.lines.push_back(line);
        // The text loop ends at a blank line or at the end of the file, so the last cue needs no
        // blank line after it. The number of text lines is left for the test to judge.
        srt.cues.push_back(cue);
    }
    return srt;
}

class TrailerSubtitlesTest : public ::testing::TestWithParam<std::string_view> {
protected:
    std::string path() const { return VideoDir + std::string(GetParam()) + ".srt"; }
};

TEST_P(TrailerSubtitlesTest, IsValidSubRipInShortReadableCues) {
    const auto bytes = AssetTextChecks::ReadFile(path());
    ASSERT_TRUE(bytes) << "cannot read " << path();
    // With position 0, rfind looks only at the very start, so a result of 0 means the file begins
    // with the mark.
    EXPECT_NE(bytes->rfind("\xEF\xBB\xBF", 0), 0u) << "no byte-order mark";
    const auto decoded = AssetTextChecks::DecodeUtf8(*bytes);
    ASSERT_TRUE(decoded) << path() << " is not valid UTF-8";

    const auto srt = Parse(*bytes);
    for (const auto& error : srt.errors) ADD_FAILURE() << path() << " " << error;
    ASSERT_FALSE(srt.cues.empty());
    int previousEnd = 0;
    for (size_t i = 0; i < srt.cues.size(); ++i) {
        const auto& cue = srt.cues[i];
        EXPECT_EQ(cue.index, static_cast<int>(i) + 1) << "cues are numbered from 1 without gaps";
        EXPECT_LT(cue.startMs, cue.endMs) << "cue " << cue.index;
        // A cue may start at the very millisecond the one before ended. Together with the check
        // that start lies before end, this makes the last cue's end the latest, which the length
        // check after the loop relies on.
        EXPECT_GE(cue.startMs, previousEnd) << "cue " << cue.index << " overlaps the one before";
        EXPECT_GE(cue.endMs - cue.startMs, 1000) << "cue " << cue.index << " is too short to read";
        EXPECT_TRUE(cue.lines.size() == 1 || cue.lines.size() == 2) << "cue " << cue.index << " has " << cue.lines.size() << " lines";
        for (const auto& text : cue.lines) {
            const auto chars = AssetTextChecks::DecodeUtf8(text);
            ASSERT_TRUE(chars);
            // The limit counts decoded characters, not bytes: a Cyrillic letter takes two bytes in
            // UTF-8.
            EXPECT_LE(chars->size(), 42u) << "cue " << cue.index << " line too long to read: " << text;
            EXPECT_EQ(AssetTextChecks::FirstMissingGlyph(*chars, GetParam() == "ru"), "") << "cue " << cue.index << ": " << text;
        }
        previousEnd = cue.endMs;
    }
    EXPECT_GE(previousEnd, 60000) << "the trailer runs 60 to 90 s";
    EXPECT_LE(previousEnd, 90000) << "the trailer runs 60 to 90 s";
}

// One video carries every language, so every file must follow the English timing cue for cue.
TEST_P(TrailerSubtitlesTest, FollowsTheEnglishTiming) {
    const auto english = AssetTextChecks::ReadFile(VideoDir + "en.srt");
    const auto bytes = AssetTextChecks::ReadFile(path());
    ASSERT_TRUE(english && bytes);
    // Only the cues are compared here; format errors are reported by the test above.
    const auto reference = Parse(*english).cues;
    const auto cues = Parse(*bytes).cues;
    // This must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(cues.size(), reference.size()) << path();
    for (size_t i = 0; i < cues.size(); ++i) {
        EXPECT_EQ(cues[i].startMs, reference[i].startMs) << path() << " cue " << i + 1;
        EXPECT_EQ(cues[i].endMs, reference[i].endMs) << path() << " cue " << i + 1;
    }
}

// GoogleTest accepts only letters, digits and underscores in these name suffixes, so a code with a
// hyphen would have to be converted first.
INSTANTIATE_TEST_SUITE_P(AllLanguages, TrailerSubtitlesTest, ::testing::ValuesIn(AssetTextChecks::LanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
