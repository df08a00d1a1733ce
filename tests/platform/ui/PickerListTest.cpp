/*
 * A picker with seven languages is opened, chosen from and closed under two ways of showing its
 * list, a callout and a centred pop-up. While it is open, the list lives inside the pop-up, so the
 * tests find rows through the list and tap them at stage coordinates. Rows exist only after a
 * frame has laid the list out, which is why tapItem() runs one first. The last test puts a
 * stand-alone list with 200 items on the stage to check that only rows in view get renderers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/CalloutPopUpContentManager.hpp"
#include "platform/ui/DefaultListItemRenderer.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/VerticalCenteredPopUpContentManager.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::ui;
using display::TouchPhase;

namespace {

// The data is wrapped as std::string on purpose: any_cast needs the exact type, and a bare literal
// would be stored as a const char*.
const std::vector<ListItem> kLanguages{{"Deutsch", std::string("de")},   {"English", std::string("en")},
                                       {"Español", std::string("es")},   {"Francais", std::string("fr")},
                                       {"Italiano", std::string("it")},  {"Português", std::string("pt")},
                                       {"Russian", std::string("ru")}};

// Item renderers 30 units high in the font of the tests; a picker at (50, 40).
class PickerListTest : public support::UiTest {
protected:
    std::shared_ptr<PickerList> picker = std::make_shared<PickerList>();
    int changes = 0;

    void SetUp() override {
        UiTest::SetUp();
        picker->button().setFontStyles(format(16));
        picker->button().setMinHeight(30);
        // The factory serves whenever the list needs a renderer. The fixed height of 30 lets the
        // tests work out list heights and scroll positions.
        picker->list().setItemRendererFactory([this] {
            auto item = std::make_shared<DefaultListItemRenderer>();
            item->setFontStyles(format(16));
            item->setMinHeight(30);
            return item;
        });
        picker->setDataProvider(kLanguages);
        picker->setPrompt("Language");
        picker->setPosition(50, 40);
        // The listener comes after the data and the prompt are set, so the count covers only what
        // a test does itself.
        picker->addEventListener(Control::CHANGE, [this](core::Event&) { ++changes; });
        stage->addChild(picker);
        frame();
    }
    display::Point centreOf(display::DisplayObject& o) {
        const auto b = o.getBounds(stage.get());
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A failing ASSERT leaves just this helper, so the calling test goes on and its own checks
    // fail as well. A row scrolled out of view has no renderer and ends here too.
    void tapItem(int index) {
        frame();
        DefaultListItemRenderer* item = picker->list().rendererFor(index);
        ASSERT_NE(item, nullptr) << index;
        const auto at = centreOf(*item);
        tap(at.x, at.y);
    }
};

}  // namespace

TEST_F(PickerListTest, TheButtonShowsThePromptThenTheSelectedItem) {
    EXPECT_EQ(picker->button().label(), "Language");
    picker->setSelectedIndex(2);
    frame();
    EXPECT_EQ(picker->button().label(), "Español");
    EXPECT_EQ(changes, 1);
    // The valid indices are 0 to 6. An index beyond them clears the selection instead of being cut
    // to the last item, and the prompt comes back.
    picker->setSelectedIndex(40);  // no such item
    frame();
    EXPECT_EQ(picker->selectedIndex(), -1);
    EXPECT_EQ(picker->button().label(), "Language");
}

TEST_F(PickerListTest, InACalloutTheListPointsAtThePickerAndAChoiceClosesIt) {
    picker->setPopUpContentManager(std::make_shared<CalloutPopUpContentManager>());
    tap(centreOf(*picker).x, centreOf(*picker).y);
    ASSERT_TRUE(picker->isOpen());
    frame();
    // While open, the list is a direct child of the callout, so its parent leads to the pop-up
    // without a getter for it.
    auto* callout = dynamic_cast<Callout*>(picker->list().parent());
    ASSERT_NE(callout, nullptr);
    EXPECT_EQ(callout->origin(), picker.get());
    EXPECT_EQ(callout->position(), Callout::Position::Bottom);
    EXPECT_GE(callout->getBounds(stage.get()).y, picker->getBounds(stage.get()).bottom());

    tapItem(5);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 5);
    EXPECT_EQ(std::any_cast<std::string>(picker->selectedItem()->data), "pt");
    // Opening and closing are not changes; only the choice itself is counted.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PopUpManager::forStage(*stage).popUpCount(), 0);

    // Open again, touch outside: closed, nothing chosen; the list stays the picker's.
    picker->openList();
    touch(2, TouchPhase::Began, 790, 390);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 5);
    // Opening once more proves that closing the callout did not take the list down with it.
    picker->openList();
    EXPECT_TRUE(picker->isOpen());
}

TEST_F(PickerListTest, CentredTheListSpansTheStageLessItsMarginsOverAModalOverlay) {
    auto centred = std::make_shared<VerticalCenteredPopUpContentManager>();
    centred->setMargin(24);
    picker->setPopUpContentManager(centred);
    picker->openList();
    frame();
    const auto list = picker->list().getBounds(stage.get());
    EXPECT_FLOAT_EQ(list.x, 24);
    EXPECT_FLOAT_EQ(list.width, 800 - 48);
    EXPECT_FLOAT_EQ(list.height, 7 * 30);
    // Between the margins there are 352 units, and the list takes 210 of them: half of the
    // remaining 142 is 71, so it starts at 95.
    EXPECT_FLOAT_EQ(list.y, 24 + (400 - 48 - 210) / 2.0f);  // centred within the margins
    EXPECT_NE(PopUpManager::forStage(*stage).topModalPopUp(), nullptr);

    tapItem(1);
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->selectedIndex(), 1);
    // The chosen item shows as selected the next time.
    picker->openList();
    // The rows of the reopened list are looked up only after this frame, since rendererFor() may
    // return null before it.
    frame();
    EXPECT_TRUE(picker->list().rendererFor(1)->isSelected());
    EXPECT_FALSE(picker->list().rendererFor(0)->isSelected());
    tap(5, 5);  // the margin, outside the list
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(PickerListTest, AVirtualListMakesRenderersOnlyForTheRowsInView) {
    auto list = std::make_shared<List>();
    list->setItemRendererFactory([this] {
        auto item = std::make_shared<DefaultListItemRenderer>();
        item->setFontStyles(format(16));
        item->setMinHeight(30);
        return item;
    });
    std::vector<ListItem> many;
    for (int i = 0; i < 200; ++i) many.push_back({"Item " + std::to_string(i), i});
    list->setDataProvider(many);
    list->setSize(200, 100);
    stage->addChild(list);
    frame();
    // A height of 100 shows parts of at most five rows of 30, so six leaves one to spare while 200
    // would fail clearly.
    EXPECT_LE(list->rendererCount(), 6);
    EXPECT_NE(list->rendererFor(0), nullptr);
    EXPECT_EQ(list->rendererFor(10), nullptr);
    // This offset puts row 150 at the top, which leaves row 151 fully in view.
    list->setVerticalScrollPosition(30 * 150);
    frame();
    EXPECT_LE(list->rendererCount(), 6);
    ASSERT_NE(list->rendererFor(151), nullptr);
    EXPECT_EQ(list->rendererFor(151)->label(), "Item 151");
    // The wheel over the list scrolls it.
    StageServices::of(*stage).wheel(100, 50, 0, -1);
    frames(20);
    EXPECT_GT(list->verticalScrollPosition(), 30 * 150);
}
