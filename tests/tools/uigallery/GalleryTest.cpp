/*
 * Builds the whole Gallery on a test stage, lets it settle and checks that the expected control
 * classes appear in the display tree, that three pop-ups are open and that something holds the
 * focus. A LogCapture around the gallery's whole life turns any logged line into a failure.
 * Destroying the gallery must also take its pop-ups away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <typeindex>

#include "../../platform/display/DisplayTestSupport.hpp"
#include "../../platform/ui/UiTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Callout.hpp"
#include "platform/ui/FocusManager.hpp"
#include "platform/ui/Header.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/Panel.hpp"
#include "platform/ui/PickerList.hpp"
#include "platform/ui/PopUpManager.hpp"
#include "platform/ui/ScreenNavigator.hpp"
#include "platform/ui/SimpleScrollBar.hpp"
#include "platform/ui/StageServices.hpp"
#include "platform/ui/TextInput.hpp"
#include "platform/ui/ToggleSwitch.hpp"
#include "uigallery/Gallery.hpp"

using namespace tavorin;
using namespace tavorin::platform;
using namespace tavorin::platform::ui;

namespace {

class GalleryTest : public support::UiTest {};

// Walks the tree below o, itself included. typeid on a reference to a polymorphic object gives its
// actual class, so an object of a class derived from Button is recorded as that class and doesn't
// count as a Button.
void collect(display::DisplayObject& o, std::set<std::type_index>& kinds) {
    kinds.insert(typeid(o));
    if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) collect(*child, kinds);
}

}  // namespace

TEST_F(GalleryTest, ShowsEveryControlInItsStatesWithNothingMissing) {
    stage->setViewport(960, 400);
    // Starts before the gallery is built, so that lines logged by its constructor are caught too.
    // The message of the check on it calls front(), which is reached only when that check has
    // failed and there is a line to show.
    display::support::LogCapture log;
    {
        tools::uigallery::Gallery gallery(*stage, renderer(), true);
        // The tree is examined only after the gallery's own settling time.
        frames(tools::uigallery::Gallery::kSettledFrame);
        std::set<std::type_index> kinds;
        // Starts at the stage, not at the gallery, so that whatever hangs elsewhere on the stage
        // is found as well.
        collect(*stage, kinds);
        for (std::type_index kind : {std::type_index(typeid(Label)), std::type_index(typeid(Button)),
                                     std::type_index(typeid(ToggleSwitch)), std::type_index(typeid(PickerList)),
                                     std::type_index(typeid(List)), std::type_index(typeid(Panel)),
                                     std::type_index(typeid(Header)), std::type_index(typeid(SimpleScrollBar)),
                                     std::type_index(typeid(TextInput)), std::type_index(typeid(Callout)),
                                     std::type_index(typeid(ScreenNavigator))})
            EXPECT_TRUE(kinds.count(kind)) << kind.name();
        // The open picker's callout, the tutorial callout and the modal pop-up.
        EXPECT_EQ(PopUpManager::forStage(*stage).popUpCount(), 3);
        EXPECT_NE(StageServices::of(*stage).focus().focus(), nullptr);
    }
    // No missing font, region or style: everything the gallery shows is styled.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    // The pop-up manager belongs to the stage, which outlives the gallery, so anything the gallery
    // left open would still be counted here.
    EXPECT_EQ(PopUpManager::forStage(*stage).popUpCount(), 0);
}
