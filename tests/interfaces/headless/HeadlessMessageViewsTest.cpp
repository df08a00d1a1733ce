/*
 * Covers the popup and ticker message views: the buttons offered, the event sent on a press, and
 * the freeing of icons. Both tests hand the view a message whose icons raise a flag when disposed
 * of, then dispose of the view and read the flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "events/StageMessageEvent.hpp"
#include "interfaces/headless/HeadlessStageMessagePopupUI.hpp"
#include "interfaces/headless/HeadlessStageMessageTickerUI.hpp"
#include "platform/display/Image.hpp"
#include "resources/Resources.hpp"

using namespace tavorin;
using namespace tavorin::interfaces::headless;
using stages::StageMessage;

namespace {

// An icon that tells whether its view freed it.
class WatchedIcon final : public platform::display::Image {
public:
    // Holds a reference to the caller's flag, so the flag must outlive the icon. The tests declare
    // it before the view, which is therefore destroyed first.
    explicit WatchedIcon(bool& freed) : Image(platform::display::Texture()), freed_(freed) {}
    void Dispose() override {
        freed_ = true;
        Image::Dispose();
    }

private:
    bool& freed_;
};

}  // namespace

TEST(HeadlessMessageViewsTest, APopupSendsThePressedLabelAndFreesTheMessagesIconsWithItself) {
    // The texts are loaded before the popup is built because, with no labels in the message, its
    // one button takes the Button.Close text.
    pugi::xml_document texts;
    texts.load_string(R"(<lang><resource name="Button.Close">Close</resource></lang>)");
    resources::Resources::Init(texts, "fixture.xml");
    bool iconFreed = false, innerFreed = false;
    HeadlessStageMessagePopupUI popup(StageMessage("Body", "Title", "", StageMessage::TYPE_POPUP,
                                                   std::make_shared<WatchedIcon>(iconFreed), std::nullopt, 1, 1, false,
                                                   std::make_shared<WatchedIcon>(innerFreed)));
    EXPECT_EQ(popup.Buttons(), std::vector<std::string>{"Close"}) << "no labels: one close button";
    EXPECT_EQ(popup.TopMessage(), nullptr);
    std::vector<std::string> pressed;
    popup.addEventListener(events::StageMessageEvent::BUTTON_CLICKED, [&](platform::core::Event& e) {
        pressed.push_back(*dynamic_cast<events::StageMessageEvent&>(e).buttonClicked);
    });
    popup.Press("Close");
    EXPECT_EQ(pressed, std::vector<std::string>{"Close"});
    popup.Dispose();
    EXPECT_TRUE(iconFreed);
    EXPECT_TRUE(innerFreed);
    // Dispose also lets go of the icon, so the message no longer points to a disposed image.
    EXPECT_EQ(popup.Message().Icon, nullptr);
}

TEST(HeadlessMessageViewsTest, ATickerBubbleIsUntouchableAndFreesItsIcon) {
    bool freed = false;
    HeadlessStageMessageTickerUI bubble(
        StageMessage("News", "", "", StageMessage::TYPE_TICKER, std::make_shared<WatchedIcon>(freed)));
    EXPECT_FALSE(bubble.touchable());
    EXPECT_EQ(bubble.Message().Message, "News");
    bubble.Dispose();
    EXPECT_TRUE(freed);
}
