/*
 * Drives popups and system events through the body model and checks what the headless body view
 * shows. Popups are added to the circulatory system, their views are looked up by the popup
 * itself, and an event sent by the popup or a tap on its view takes it off again. The last test
 * covers the drawing order of systems and the health shown after a rate event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageViewsFixture.hpp"
#include "anatomy/AnatomyEvent.hpp"
#include "anatomy/SystemBase.hpp"
#include "anatomy/SystemPopup.hpp"
#include "events/AnatomyPopupEvent.hpp"

using namespace tavorin;
using namespace tavorin::interfaces::headless;
using events::AnatomyPopupEvent;
using platform::core::Event;

namespace {

// A bonus popup that sends its own events, as the stage's popups do.
class TestPopup final : public anatomy::SystemPopup, public platform::core::EventDispatcher {
public:
    void Stop() override { ++stops; }
    // Counts instead of freeing anything: the popups live on the test's stack, and the count shows
    // that the system disposes of a dismissed popup once.
    void Dispose() override { ++disposals; }
    void send(const std::string& type) {
        AnatomyPopupEvent event(type, this);
        dispatchEvent(event);
    }
    int stops = 0;
    int disposals = 0;
};

class HeadlessAnatomyUITest : public viewtest::StageViewsFixture {
protected:
    anatomy::SystemBase& circulatory() { return *body.Circulatory(); }
    // Dereferences the lookup unchecked, so the body view must hold a Circulatory view.
    HeadlessSystemBaseUI& circulatoryView() { return *bodyView().SystemView("Circulatory"); }
};

}  // namespace

TEST_F(HeadlessAnatomyUITest, APopupThatTimesOutIsTakenOffItsSystemAsMissed) {
    registerSound(stages::StageAsset::Sound_Popup_Miss);
    TestPopup popup;
    circulatory().AddPopup(&popup);
    HeadlessAnatomyPopupUI* view = circulatoryView().ViewOf(popup);
    ASSERT_NE(view, nullptr);
    popup.send(AnatomyPopupEvent::POPUP_STARTDISAPPEAR);
    EXPECT_FLOAT_EQ(view->alpha(), 0.25f);

    std::vector<bool> dismissed;
    circulatory().addEventListener(AnatomyPopupEvent::POPUP_DISMISS,
                                   [&](Event& e) { dismissed.push_back(dynamic_cast<AnatomyPopupEvent&>(e).clicked); });
    // The second send arrives after the popup has left the list. It must cause neither another
    // POPUP_DISMISS from the system nor another Dispose, so dismissed holds a single false,
    // meaning not clicked.
    popup.send(AnatomyPopupEvent::POPUP_DISMISS);
    popup.send(AnatomyPopupEvent::POPUP_DISMISS);
    EXPECT_EQ(dismissed, std::vector<bool>{false}) << "only its first dismissal counts";
    EXPECT_TRUE(circulatory().PopupList().empty());
    EXPECT_EQ(circulatoryView().ViewOf(popup), nullptr);
    EXPECT_EQ(popup.disposals, 1);
    EXPECT_TRUE(manager.soundIsPlaying(stages::StageAsset::Sound_Popup_Miss));
}

TEST_F(HeadlessAnatomyUITest, ATappedPopupIsTakenOffAsTapped) {
    registerSound(stages::StageAsset::Sound_Popup_Click);
    TestPopup popup, other;
    circulatory().AddPopup(&popup);
    circulatory().AddPopup(&other);
    int tapped = 0;
    circulatory().addEventListener(AnatomyPopupEvent::POPUP_CLICKED, [&](Event&) { ++tapped; });
    circulatoryView().ViewOf(popup)->Tap();
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(circulatory().PopupList(), std::vector<anatomy::SystemPopup*>{&other});
    EXPECT_EQ(circulatoryView().ViewOf(popup), nullptr);
    EXPECT_NE(circulatoryView().ViewOf(other), nullptr);
    EXPECT_TRUE(manager.soundIsPlaying(stages::StageAsset::Sound_Popup_Click));
}

TEST_F(HeadlessAnatomyUITest, TheBodyRaisesTheSystemsItHoldsAndCountsHealthAbove100As100) {
    bodyView().SetTopSystemByName("Renal", 200);
    EXPECT_EQ(bodyView().TopSystemName(), "Renal");
    EXPECT_EQ(bodyView().getChildAt(bodyView().numChildren() - 1)->name(), "Renal");
    // Spleen is not a system the body holds, so the call leaves Renal on top.
    bodyView().SetTopSystemByName("Spleen");
    EXPECT_EQ(bodyView().TopSystemName(), "Renal");
    bodyView().StopAnimation();
    EXPECT_FALSE(bodyView().Animating());

    circulatory().SetHealth(130);
    // The event is built without parameters, so the view has to take the health from the system at
    // each dispatch: 130 shows as 100, 42 as 42.
    anatomy::AnatomyEvent rate(anatomy::AnatomyEvent::SYSTEM_RATE_UPDATE);
    circulatory().dispatchEvent(rate);
    EXPECT_EQ(circulatoryView().DecayHealth(), 100);
    circulatory().SetHealth(42);
    circulatory().dispatchEvent(rate);
    EXPECT_EQ(circulatoryView().DecayHealth(), 42);
}
