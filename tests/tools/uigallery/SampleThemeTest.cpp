/*
 * Checks that SampleTheme gives controls the right sizes, skins and pop-up behaviour on a live
 * test stage. The fixture's use() installs a theme for a scale and a device kind, and add() puts a
 * control on the stage and runs a frame, after which its measurements can be read. Tests that go
 * through several themes empty the stage at the end of each round, so that no control meets a
 * theme it wasn't built under. Expected sizes are written as design units times the scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../../platform/ui/UiTestSupport.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/CalloutPopUpContentManager.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/Scale9Image.hpp"
#include "platform/ui/ScrollContainer.hpp"
#include "platform/ui/SimpleScrollBar.hpp"
#include "platform/ui/TextRenderer.hpp"
#include "platform/ui/VerticalCenteredPopUpContentManager.hpp"
#include "uigallery/SampleTheme.hpp"

using namespace tavorin;
using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using tools::uigallery::SampleTheme;

namespace {

class SampleThemeTest : public support::UiTest {
protected:
    std::unique_ptr<SampleTheme> theme;

    // Must come before the controls of a test are added. When a theme is replaced, the new one is
    // fully built before the old one is destroyed, so for a moment both exist on the same stage.
    void use(float scale, bool tablet = true) { theme = std::make_unique<SampleTheme>(*stage, sampleSkins(), SampleTheme::Options{scale, tablet}); }
    // The order runs from user to used: first the controls leave the stage, then the theme goes,
    // and last the base fixture, whose stage the theme was given.
    void TearDown() override {
        stage->removeChildren(0, -1, true);
        theme.reset();
        UiTest::TearDown();
    }
    // Runs one frame after adding, since the sizes the tests read come from the layout. The
    // control comes back under its own type, so a test can create, show and keep it in one line.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> control) {
        stage->addChild(control);
        frame();
        return control;
    }
};

}  // namespace

TEST_F(SampleThemeTest, ButtonsAreLaidOutToTheScale) {
    // At scale 1 alone, a size that ignored the scale would still look right; the second round at
    // 0.5 tells them apart.
    for (float s : {1.0f, 0.5f}) {
        use(s);
        auto plain = add(std::make_shared<Button>("Go"));
        // The label is measured, not assumed, so the expected widths don't depend on the metrics
        // of the test font.
        const Size label = plain->labelRenderer().measure();
        EXPECT_FLOAT_EQ(plain->labelRenderer().fontSize(), 24 * s) << s;
        EXPECT_FLOAT_EQ(plain->actualWidth(), std::max(90 * s, 32 * s + label.width)) << s;  // its skin or its label
        EXPECT_FLOAT_EQ(plain->actualHeight(), 60 * s) << s;
        // The touch area is higher than the button looks: at scale 0.5 it is 44 against a drawn
        // height of 30.
        EXPECT_FLOAT_EQ(plain->minTouchHeight(), 88 * s) << s;

        // Here the label decides the width, so the maximum used for the short label isn't needed.
        auto wide = add(std::make_shared<Button>("A label far wider than the skin"));
        EXPECT_FLOAT_EQ(wide->actualWidth(), 32 * s + wide->labelRenderer().measure().width) << s;

        auto accent = std::make_shared<Button>("Evolve");
        // The style name is set before add(), so the frame run there already lays the button out
        // as an accent button.
        accent->addStyleName(SampleTheme::ACCENT_BUTTON);
        add(accent);
        const auto& text = accent->labelRenderer();
        EXPECT_FLOAT_EQ(text.fontSize(), 30 * s) << s;
        // Its paddings of 20 around a 30 point line make it taller than its 70 high skin.
        EXPECT_FLOAT_EQ(accent->actualHeight(), std::max(70 * s, 40 * s + text.lineHeight())) << s;
        // The label sits one unit above the middle, whatever the scale.
        EXPECT_NEAR(text.y() + text.height() / 2, accent->actualHeight() / 2 - 1, 0.01) << s;
        // Empties the stage before the next round replaces the theme.
        stage->removeChildren(0, -1, true);
    }
}

TEST_F(SampleThemeTest, PanelsAreLaidOutToTheScale) {
    for (float s : {1.0f, 0.5f}) {
        use(s);
        auto panel = std::make_shared<Panel>();
        panel->setTitle("Buy");
        // The content keeps its 200 x 100 at both scales; the theme scales just what surrounds it.
        panel->addContent(std::make_shared<display::Quad>(200, 100));
        add(panel);
        auto* header = dynamic_cast<Header*>(panel->header());
        ASSERT_NE(header, nullptr);
        // 14 units of padding above and below one line of the title.
        const float headerHeight = 2 * 14 * s + header->titleRenderer().lineHeight();
        EXPECT_FLOAT_EQ(header->actualHeight(), headerHeight) << s;
        // At scale 0.5 this is 10 + 200 + 10 = 220.
        EXPECT_FLOAT_EQ(panel->actualWidth(), 20 * s + 200 + 20 * s) << s;
        // The 0 stands for the padding between header and content: there is none, so the content
        // holder starts right at the header's lower edge.
        EXPECT_FLOAT_EQ(panel->actualHeight(), headerHeight + 0 + 100 + 20 * s) << s;
        EXPECT_FLOAT_EQ(panel->content().x(), 0);  // the content, in its clipped holder
        EXPECT_FLOAT_EQ(panel->content().parent()->x(), 20 * s) << s;
        EXPECT_FLOAT_EQ(panel->content().parent()->y(), headerHeight) << s;
        stage->removeChildren(0, -1, true);
    }
}

TEST_F(SampleThemeTest, APickerOpensInACalloutOnATabletAndCentredOnAPhone) {
    for (bool tablet : {true, false}) {
        use(0.5f, tablet);
        auto picker = std::make_shared<PickerList>();
        picker->setDataProvider({{"English", {}}, {"Deutsch", {}}, {"Русский", {}}});
        picker->setPosition(100, 20);
        add(picker);
        // The way of opening is already chosen by the theme before the list is opened.
        if (tablet)
            EXPECT_NE(dynamic_cast<CalloutPopUpContentManager*>(&picker->popUpContentManager()), nullptr);
        else
            EXPECT_NE(dynamic_cast<VerticalCenteredPopUpContentManager*>(&picker->popUpContentManager()), nullptr);
        picker->openList();
        // The open list gets its place and size during a frame, so its bounds are read after one.
        frame();
        List& list = picker->list();
        // Measured in stage coordinates, because the list hangs below a pop-up and its own x says
        // nothing about its place on the screen.
        const auto box = list.getBounds(stage.get());
        if (tablet) {
            EXPECT_NE(dynamic_cast<Callout*>(list.parent()), nullptr);
            EXPECT_FLOAT_EQ(box.width, 560 * 0.5f);
        } else {
            // On a phone the list fills the 800 wide stage except for 12 on each side, which
            // leaves 776. On a tablet its width is fixed at 560 units, 280 at this scale.
            EXPECT_FLOAT_EQ(box.x, 12);
            EXPECT_FLOAT_EQ(box.width, 800 - 24);
        }
        // Items carry the theme's own style name: no skin, large text, left aligned.
        DefaultListItemRenderer* item = list.rendererFor(0);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->hasStyleName(SampleTheme::PICKER_ITEM));
        EXPECT_EQ(item->currentSkin(), nullptr);
        EXPECT_FLOAT_EQ(item->actualHeight(), 88 * 0.5f);
        // The list is closed before its picker is taken off the stage and the theme is replaced in
        // the next round.
        picker->closeList();
        stage->removeChildren(0, -1, true);
    }
}

TEST_F(SampleThemeTest, TheScrollBarsThumbKeepsTheSkinItsBarGaveIt) {
    use(1);
    auto scroller = std::make_shared<ScrollContainer>();
    scroller->setSize(100, 100);
    // Content 500 high in a view of 100 has to scroll, which gives the vertical bar something to
    // do.
    scroller->addContent(std::make_shared<display::Quad>(100, 500));
    add(scroller);
    auto* skin = dynamic_cast<Scale9Image*>(scroller->verticalScrollBar().thumb().currentSkin());
    ASSERT_NE(skin, nullptr);
    // The skin is recognised by where its texture lies in the atlas: its left edge must be that of
    // "scroll-thumb".
    EXPECT_FLOAT_EQ(skin->texture().region().x, sampleSkins()->getTexture("scroll-thumb").region().x);
    EXPECT_FLOAT_EQ(scroller->verticalScrollBar().thumb().actualWidth(), 8);
}
