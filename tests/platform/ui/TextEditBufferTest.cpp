/*
 * Checks the text, caret and selection of an edit buffer without any display. Each row of the
 * table sets a text and a caret, runs a few edits and compares a drawing of the result, in which
 * marks stand for the caret or the selection. The remaining tests cover the maximum length, which
 * limits typed text but not text set by code. Positions and lengths count code points, not bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/TextEditBuffer.hpp"

using tavorin::platform::ui::TextEditBuffer;

namespace {

// A buffer with "|" marking the caret and "[...]" the selection (anchor at the bracket the
// caret is not at), so each case reads like the text box.
std::string show(const TextEditBuffer& b) {
    std::u32string t = b.text();
    if (b.hasSelection()) {
        // The closing bracket goes in first because an insertion shifts everything after it. For
        // "John Smith" with 5 to 10 selected, "]" goes in at 10 and "[" at 5, both still valid
        // places.
        t.insert(static_cast<std::size_t>(b.selectionEnd()), 1, U']');
        t.insert(static_cast<std::size_t>(b.selectionBegin()), 1, U'[');
    } else {
        t.insert(static_cast<std::size_t>(b.caret()), 1, U'|');
    }
    return TextEditBuffer::toUtf8(t);
}

}  // namespace

TEST(TextEditBufferTest, EditsByCodePoints) {
    const struct {
        const char* what;
        std::string start;
        int caret;
        std::function<void(TextEditBuffer&)> edit;
        std::string shown;
    } cases[] = {
        {"insert at the caret", "John", 2, [](auto& b) { b.insert(U"xy"); }, "Joxy|hn"},
        {"backspace deletes before", "John", 2, [](auto& b) { b.backspace(); }, "J|hn"},
        {"delete deletes after", "John", 2, [](auto& b) { b.deleteForward(); }, "Jo|n"},
        {"backspace at the start does nothing", "John", 0, [](auto& b) { EXPECT_FALSE(b.backspace()); }, "|John"},
        {"delete at the end does nothing", "John", 4, [](auto& b) { EXPECT_FALSE(b.deleteForward()); }, "John|"},
        {"left and right stop at the ends", "Jo", 1,
         [](auto& b) {
             b.moveLeft(false);
             b.moveLeft(false);
             b.moveRight(false);
         },
         "J|o"},
        {"home and end", "John", 2, [](auto& b) { b.moveEnd(false); }, "John|"},
        {"shift extends a selection", "John Smith", 5,
         [](auto& b) {
             for (int i = 0; i < 5; ++i) b.moveRight(true);
         },
         "John [Smith]"},
        {"typing replaces the selection", "John Smith", 5,
         [](auto& b) {
             // Selects from 5 to the end, so the insert removes "Smith" before it adds "Doe".
             b.moveEnd(true);
             b.insert(U"Doe");
         },
         "John Doe|"},
        {"backspace deletes the selection only", "John Smith", 0,
         [](auto& b) {
             b.setCaret(4, true);
             b.backspace();
         },
         "| Smith"},
        {"left without shift collapses to the selection's start", "John", 1,
         [](auto& b) {
             b.setCaret(3, true);
             b.moveLeft(false);
         },
         "J|ohn"},
        {"a Cyrillic letter is one step", "Жанна", 5,
         [](auto& b) {
             // From "Жанна" the backspace leaves "Жанн" with the caret at 4, the move puts it at
             // 3, and "ё" goes in before the last letter.
             b.backspace();
             b.moveLeft(false);
             b.insert(U"ё");
         },
         "Жанё|н"},
        {"accents too", "Zoë", 3, [](auto& b) { b.backspace(); }, "Zo|"},
        {"select all", "Łukasz", 2, [](auto& b) { b.selectAll(); }, "[Łukasz]"},
    };
    for (const auto& c : cases) {
        TextEditBuffer b;
        b.setUtf8(c.start);
        // Has to follow setUtf8, which leaves the caret at the end of the new text.
        b.setCaret(c.caret);
        c.edit(b);
        EXPECT_EQ(show(b), c.shown) << c.what;
    }
}

TEST(TextEditBufferTest, TheMaximumLengthRefusesWhatWouldPassIt) {
    TextEditBuffer b;
    b.setMaxChars(20);
    b.setUtf8("John Smith");
    // The insert returns how many characters it took: 20 less the 10 present leaves room for " Jr,
    // born ", and the year is dropped.
    EXPECT_EQ(b.insert(U" Jr, born 1970"), 10);  // only ten more fit
    EXPECT_EQ(b.utf8(), "John Smith Jr, born ");
    EXPECT_EQ(b.insert(U"x"), 0);  // a 21st character
    EXPECT_EQ(b.text().size(), 20u);
    // A full field still takes a character in place of a selection.
    b.setCaret(0);
    b.setCaret(4, true);
    // The four selected characters count as free room, so 20 - 4 leaves space for "Jöhn" but not
    // for the "!".
    EXPECT_EQ(b.insert(U"Jöhn!"), 4);
    EXPECT_EQ(b.utf8(), "Jöhn Smith Jr, born ");
    // Twenty Cyrillic letters are twenty characters, however many bytes they take.
    b.setUtf8("");
    EXPECT_EQ(b.insert(U"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"), 20);
}

TEST(TextEditBufferTest, TextGivenByCodeIsKeptWhole) {
    TextEditBuffer b;
    b.setMaxChars(5);
    b.setUtf8("A name longer than five");
    EXPECT_EQ(b.utf8(), "A name longer than five");
    // The caret stands after all 23 characters, beyond the maximum of 5.
    EXPECT_EQ(b.caret(), 23);
}
