/*
 * Feeds subtitle text to the parser from tables of small inputs and compares the cues and errors
 * with the expected ones. One table holds odd but readable files, which must give no error; the
 * other mostly broken cues, which must be reported by line without losing their neighbours. After
 * that come single time values, and a SubtitleTrack that is asked for its text at given moments
 * and logs what the parser could not read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/media/SubRipParser.hpp"
#include "platform/media/SubtitleTrack.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::media;
using core::Milliseconds;

namespace tavorin::platform::media {
// Lets GoogleTest print a cue in a failed comparison. It finds the function through the argument's
// type, so it has to stay in that type's namespace. Times are cut to whole seconds: 1250 ms prints
// as 1.
void PrintTo(const SubtitleCue& c, std::ostream* os) {
    *os << "#" << c.number << " " << c.start.count() / 1000 << "-" << c.end.count() / 1000 << " \"" << c.text << "\"";
}
void PrintTo(const SubRipParser::Error& e, std::ostream* os) { *os << "line " << e.line << ": " << e.message; }
}  // namespace tavorin::platform::media

namespace {

SubtitleCue cue(int number, std::int64_t startMs, std::int64_t endMs, std::string text) {
    return SubtitleCue{number, Milliseconds(startMs), Milliseconds(endMs), std::move(text)};
}

// Writes the byte-order mark FF FE and then each 16-bit unit with its low byte first. A character
// beyond U+FFFF is already two units in the input, so the emoji in the table tests that the parser
// joins them again.
std::string utf16le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace

TEST(SubRipParserTest, ReadsTheQuirksOfRealFiles) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<SubtitleCue> cues;
    };
    // A short fraction is read as decimals: in "0:1:2,5" the 5 is 500 ms, which makes 62,500 ms. A
    // line of digits starts a new cue only if a timing line follows, so the lone 42 stays text.
    // Cues without a number get 0, and the result is sorted by start time. The byte-order mark
    // stands in a literal of its own because a digit right after it would be read as part of the
    // hex escape.
    const std::vector<Case> cases = {
        {"plain LF",
         "1\n00:00:01,000 --> 00:00:02,500\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\nWorld\n",
         {cue(1, 1000, 2500, "Hello"), cue(2, 3000, 4000, "World")}},
        {"CRLF and a UTF-8 byte-order mark",
         "\xEF\xBB\xBF"
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nSalut\r\n\r\n",
         {cue(1, 1000, 2000, "Salut")}},
        {"old Mac CR line ends", "1\r00:00:01,000 --> 00:00:02,000\rA\r", {cue(1, 1000, 2000, "A")}},
        {"dot before the milliseconds", "1\n00:00:01.250 --> 00:00:02.5\nA\n", {cue(1, 1250, 2500, "A")}},
        {"short fields and no hours", "1\n0:1:2,5 --> 01:03,75\nA\n", {cue(1, 62500, 63750, "A")}},
        {"extra blank lines and whitespace",
         "\n\n  \n1\n00:00:01,000 --> 00:00:02,000\nA\n\n\n\n2\n"
         "00:00:03,000 --> 00:00:04,000  \nB   \n\n\n",
         {cue(1, 1000, 2000, "A"), cue(2, 3000, 4000, "B")}},
        {"numbers out of order sort by time",
         "7\n00:00:05,000 --> 00:00:06,000\nLater\n\n3\n"
         "00:00:01,000 --> 00:00:02,000\nSooner\n",
         {cue(3, 1000, 2000, "Sooner"), cue(7, 5000, 6000, "Later")}},
        {"several lines in a cue",
         "1\n00:00:01,000 --> 00:00:02,000\nFirst line\nSecond line\n",
         {cue(1, 1000, 2000, "First line\nSecond line")}},
        {"simple tags removed, other angle brackets kept",
         "1\n00:00:01,000 --> 00:00:02,000\n<i>Oh</i> <B>no</B>, <font color=\"#ff0000\">red</font> {\\an8}top\n"
         "<u>a</u> < b and <3\n",
         {cue(1, 1000, 2000, "Oh no, red top\na < b and <3")}},
        {"screen coordinates after the end time",
         "1\n00:00:01,000 --> 00:00:02,000 X1:100 X2:200 Y1:10 Y2:20\nA\n",
         {cue(1, 1000, 2000, "A")}},
        {"no cue numbers at all",
         "00:00:01,000 --> 00:00:02,000\nA\n\n00:00:03,000 --> 00:00:04,000\nB\n",
         {cue(0, 1000, 2000, "A"), cue(0, 3000, 4000, "B")}},
        {"a lost blank line between cues",
         "1\n00:00:01,000 --> 00:00:02,000\nA\n2\n00:00:03,000 --> 00:00:04,000\nB\n",
         {cue(1, 1000, 2000, "A"), cue(2, 3000, 4000, "B")}},
        {"a number as text stays text",
         "1\n00:00:01,000 --> 00:00:02,000\nCount:\n42\n",
         {cue(1, 1000, 2000, "Count:\n42")}},
        {"no newline at the end", "1\n00:00:01,000 --> 00:00:02,000\nEnd", {cue(1, 1000, 2000, "End")}},
        {"hours above 99", "1\n100:00:00,000 --> 100:00:01,000\nA\n", {cue(1, 360'000'000, 360'001'000, "A")}},
        {"UTF-16 little endian with its mark",
         utf16le(u"1\n00:00:01,000 --> 00:00:02,000\n\u00E9\U0001F600\n"),
         {cue(1, 1000, 2000, "\xC3\xA9\xF0\x9F\x98\x80")}},
    };
    for (const Case& c : cases) {
        const auto result = SubRipParser::parse(c.input);
        EXPECT_EQ(result.cues, c.cues) << c.name;
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(result.errors.empty()) << c.name << ": " << result.errors.front().message;
    }
}

TEST(SubRipParserTest, ReportsBrokenCuesWithTheirLineAndKeepsTheGoodOnes) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<SubtitleCue> kept;
        std::vector<SubRipParser::Error> errors;
    };
    // A sound cue of three lines, appended to broken input to show that the parser finds its way
    // back after the fault.
    const std::string good = "9\n00:00:09,000 --> 00:00:10,000\nGood\n";
    // The length is given because the text starts with a zero byte, at which a plain C string
    // would end.
    const std::string junk("\x00\x01\x02-->\x03", 6);
    const std::vector<Case> cases = {
        {"garbage timing",
         "1\n00:00:01,000 --> soon\nA\n\n" + good,
         {cue(9, 9000, 10000, "Good")},
         {{2, "bad timing line \"00:00:01,000 --> soon\""}}},
        {"minutes out of range",
         "1\n00:61:00,000 --> 00:62:00,000\nA\n\n" + good,
         {cue(9, 9000, 10000, "Good")},
         {{2, "bad timing line \"00:61:00,000 --> 00:62:00,000\""}}},
        {"too many millisecond digits",
         "1\n00:00:01,0000 --> 00:00:02,000\nA\n\n" + good,
         {cue(9, 9000, 10000, "Good")},
         {{2, "bad timing line \"00:00:01,0000 --> 00:00:02,000\""}}},
        {"ends before it starts",
         "1\n00:00:05,000 --> 00:00:04,000\nA\n\n" + good,
         {cue(9, 9000, 10000, "Good")},
         {{2, "the cue ends before it starts"}}},
        {"no text",
         "1\n00:00:01,000 --> 00:00:02,000\n\n" + good,
         {cue(9, 9000, 10000, "Good")},
         {{2, "the cue has no text"}}},
        {"only tags as text",
         "1\n00:00:01,000 --> 00:00:02,000\n<i></i>\n\n" + good,
         {cue(9, 9000, 10000, "Good")},
         {{2, "the cue has no text"}}},
        {"stray text between cues",
         good + "\nnot a cue\nat all\n\n" + good,
         {cue(9, 9000, 10000, "Good"), cue(9, 9000, 10000, "Good")},
         {{5, "expected a cue number or a timing line, found \"not a cue\""}}},
        {"a number with no timing",
         "12\nHello\n\n" + good,
         {cue(9, 9000, 10000, "Good")},
         {{1, "expected a cue number or a timing line, found \"12\""}}},
        {"Latin-1 text is read but reported",
         "1\n00:00:01,000 --> 00:00:02,000\nCaf\xE9\n",
         {cue(1, 1000, 2000, "Caf\xC3\xA9")},
         {{3, "text that is not UTF-8, read as Latin-1"}}},
        {"nothing but blanks", "\n\n\r\n", {}, {}},
        {"binary junk", junk, {}, {{1, "bad timing line \"" + junk + "\""}}},
    };
    for (const Case& c : cases) {
        const auto result = SubRipParser::parse(c.input);
        EXPECT_EQ(result.cues, c.kept) << c.name;
        EXPECT_EQ(result.errors, c.errors) << c.name;
    }
}

TEST(SubRipParserTest, ParsesTimesAndRefusesWhatIsNoTime) {
    // 1 h + 2 min + 3 s + 4 ms = 3,600,000 + 120,000 + 3,000 + 4.
    EXPECT_EQ(SubRipParser::parseTime("01:02:03,004"), Milliseconds(3'723'004));
    EXPECT_EQ(SubRipParser::parseTime(" 00:00:00,000 "), Milliseconds(0));
    EXPECT_EQ(SubRipParser::parseTime("00:00:01"), Milliseconds(1000));
    // Refused are too few or too many fields, signs, letters, a comma with no digits after it, and
    // 60 minutes. Leaving out the whole fraction, as above, is allowed.
    for (const char* bad : {"", "12", "1:2:3:4", "00:00:-1,000", "aa:bb:cc,ddd", "00:00:01,", "00:60:00,000"})
        EXPECT_FALSE(SubRipParser::parseTime(bad).has_value()) << bad;
}

TEST(SubtitleTrackTest, ShowsTheCuesOfTheMomentAndLogsProblemsWithTheFileAndLine) {
    std::vector<std::string> logged;
    // The sink writes into a local vector, so the old one has to be back in place before the test
    // returns. That is done ahead of the checks, since a failed ASSERT leaves the function early.
    auto previous = core::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    const auto track = SubtitleTrack::fromSubRip(
        "1\n00:00:01,000 --> 00:00:03,000\nOne\n\n2\n00:00:02,000 --> 00:00:04,000\nTwo\n\n3\n00:00:05,000 --> "
        "x\nBad\n",
        "assets/videos/fr.srt");
    // A file that can't be read gives an empty track and one log line.
    const auto missing = SubtitleTrack::load("/nonexistent/ru.srt");
    core::Log::setSink(previous);

    EXPECT_EQ(track.textAt(Milliseconds(999)), "");
    EXPECT_EQ(track.textAt(Milliseconds(1000)), "One");
    // Both cues cover 2.5 s, so their texts are joined by a line break, the earlier one first.
    EXPECT_EQ(track.textAt(Milliseconds(2500)), "One\nTwo");
    EXPECT_EQ(track.textAt(Milliseconds(3000)), "Two") << "a cue's end is not shown";
    EXPECT_EQ(track.textAt(Milliseconds(4500)), "");
    EXPECT_TRUE(missing.empty());
    // Stops here if a line is missing, because the next checks index into the list.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("assets/videos/fr.srt:10: bad timing line"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("/nonexistent/ru.srt"), std::string::npos) << logged[1];
}
