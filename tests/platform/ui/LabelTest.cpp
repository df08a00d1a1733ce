/*
 * Labels are measured and drawn with formats from the fixture, then compared mainly with what
 * their own text renderer reports. Format changes, enabling and wrapping take effect at the next
 * frame, so each check follows one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextRenderer.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;

namespace {
class LabelTest : public support::UiTest {};
}  // namespace

TEST_F(LabelTest, MeasuresToItsTextOnOneLineOrWrappedToItsWidth) {
    auto label = stage->addChild(std::make_shared<Label>("The quick brown fox jumps over the lazy dog"));
    label->setFontStyles(format(20));
    frame();
    // The renderer's line height serves as the unit, which keeps the height checks free of fixed
    // font metrics.
    const float line = label->textRenderer().lineHeight();
    EXPECT_GT(label->actualWidth(), 300);
    EXPECT_FLOAT_EQ(label->actualHeight(), line);

    label->setWordWrap(true);
    label->setWidth(120);
    frame();
    EXPECT_EQ(label->actualWidth(), 120);
    // More than 300 units of text in lines of 120 need at least three of them.
    EXPECT_GE(label->actualHeight(), 3 * line);
    EXPECT_LE(label->textRenderer().textBounds().right(), 120.5f);
}

TEST_F(LabelTest, ADisabledLabelShowsItsDisabledFormat) {
    auto label = stage->addChild(std::make_shared<Label>("Dim"));
    auto normal = format(20, 0xFFFFFF), dim = format(20, 0x808080);
    label->setFontStyles(normal);
    label->setDisabledFontStyles(dim);
    frame();
    EXPECT_EQ(label->textRenderer().color(), 0xFFFFFFu);
    label->setEnabled(false);
    frame();
    EXPECT_EQ(label->textRenderer().color(), 0x808080u);
}

TEST_F(LabelTest, ASizeWrittenIntoASharedFormatReachesEveryLabelHoldingIt) {
    auto shared = format(10);
    auto a = stage->addChild(std::make_shared<Label>("Shared"));
    auto b = stage->addChild(std::make_shared<Label>("Shared"));
    a->setFontStyles(shared);
    b->setFontStyles(shared);
    frame();
    const float small = a->actualWidth();
    // No label is called here; both have to notice the change in the format they share.
    shared->setSize(30);
    frame();
    // Three times the size gives roughly three times the width, with some slack because glyph
    // widths need not scale exactly.
    EXPECT_NEAR(a->actualWidth(), small * 3, small * 0.2);
    EXPECT_EQ(b->actualWidth(), a->actualWidth());
}

TEST_F(LabelTest, TextIsDrawnInTheFormatsColour) {
    auto label = stage->addChild(std::make_shared<Label>("IIII"));
    label->setFontStyles(format(40, 0xFF0000));
    label->setPosition(10, 10);
    frame();
    const auto pixels = draw();
    const auto box = label->textRenderer().textBounds();
    int red = 0;
    // The scan runs along the middle row of the text. The bounds are relative to the label, hence
    // the added 10 of its position, and the thresholds leave out blended edge pixels.
    for (int x = 10 + static_cast<int>(box.x); x < 10 + static_cast<int>(box.right()); ++x) {
        const auto p = pixels.pixel(x, 10 + static_cast<int>(box.y + box.height / 2));
        red += p.r > 200 && p.g < 60 && p.b < 60;
    }
    EXPECT_GT(red, 4);  // the strokes of the four I's
    EXPECT_EQ(pixels.pixel(5, 5), (display::Rgba{0, 0, 0, 255}));
}
