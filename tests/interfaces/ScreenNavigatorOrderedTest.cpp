#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/ui/UiTestSupport.hpp"
#include "interfaces/ScreenNavigatorOrdered.hpp"
#include "interfaces/ScreenSlidingStackInOrderTransitionManager.hpp"
#include "platform/ui/Screen.hpp"

using namespace tavorin;
using namespace tavorin::platform;
using platform::ui::Screen;

namespace {

// The three tabs of the health-conditions screen on a 500 wide navigator, sliding 0.7 s.
class ScreenNavigatorOrderedTest : public platform::ui::support::UiTest {
protected:
    std::shared_ptr<interfaces::ScreenNavigatorOrdered> navigator = std::make_shared<interfaces::ScreenNavigatorOrdered>();
    std::shared_ptr<Screen> diseases = std::make_shared<Screen>(), riskFactors = std::make_shared<Screen>(),
                            recovery = std::make_shared<Screen>();
    std::unique_ptr<interfaces::ScreenSlidingStackInOrderTransitionManager> slides;
    int completed = 0;

    void SetUp() override {
        UiTest::SetUp();
        navigator->setSize(500, 300);
        stage->addChild(navigator);
        navigator->addScreen("Diseases", diseases);
        navigator->addScreen("RiskFactors", riskFactors);
        navigator->addScreen("Recovery", recovery);
        slides = std::make_unique<interfaces::ScreenSlidingStackInOrderTransitionManager>(*navigator);
        slides->setDuration(core::Seconds(0.7));
        slides->setEase(animation::Ease(animation::Ease::Curve::CubicOut));
        navigator->addEventListener(platform::ui::ScreenNavigator::TRANSITION_COMPLETE, [this](core::Event&) { ++completed; });
    }
    void TearDown() override {
        slides.reset();
        UiTest::TearDown();
    }
    void settle() { frames(50, 20); }
};

}  // namespace

TEST_F(ScreenNavigatorOrderedTest, KeepsTheOrderOfRegistration) {
    EXPECT_EQ(navigator->getScreenIDs(), (std::vector<std::string>{"Diseases", "RiskFactors", "Recovery"}));
    EXPECT_EQ(navigator->getScreenIDs({"first"}), (std::vector<std::string>{"first", "Diseases", "RiskFactors", "Recovery"}));
}

TEST_F(ScreenNavigatorOrderedTest, ALaterTabComesFromTheRightAnEarlierOneFromTheLeftWhateverTheHistory) {
    navigator->showScreen("Diseases");
    EXPECT_EQ(diseases->x(), 0);  // the first screen: no slide, done at once
    EXPECT_EQ(completed, 1);

    const struct {
        const char* to;
        Screen* entering;
        Screen* leaving;
        float from;
    } steps[] = {
        {"Recovery", recovery.get(), diseases.get(), 500},      // further along: from the right
        {"RiskFactors", riskFactors.get(), recovery.get(), -500},  // back: from the left (a stack would push)
        {"Recovery", recovery.get(), riskFactors.get(), 500},   // along again (a stack would pop)
        {"Diseases", diseases.get(), recovery.get(), -500},
    };
    for (const auto& s : steps) {
        navigator->showScreen(s.to);
        EXPECT_EQ(s.entering->x(), s.from) << s.to;
        frame(100);
        // The leaving screen keeps the entering one's distance and goes out on the other side.
        EXPECT_FLOAT_EQ(s.leaving->x(), s.entering->x() - s.from) << s.to;
        settle();
        EXPECT_EQ(s.entering->x(), 0) << s.to;
        EXPECT_EQ(s.leaving->parent(), nullptr) << s.to;
    }
    EXPECT_EQ(completed, 5);
}

TEST_F(ScreenNavigatorOrderedTest, TheSlideTakesItsDurationAndEase) {
    navigator->showScreen("Diseases");
    navigator->showScreen("RiskFactors");
    frames(17, 20);  // 0.34 s of 0.7
    const double t = 0.34 / 0.7;
    const double eased = 1 - (1 - t) * (1 - t) * (1 - t);  // ease out, cubic
    EXPECT_NEAR(riskFactors->x(), 500 * (1 - eased), 1.0);
    frames(18, 20);
    EXPECT_EQ(riskFactors->x(), 0);
    EXPECT_EQ(completed, 2);
}

TEST_F(ScreenNavigatorOrderedTest, AChangeDuringASlideCutsItOff) {
    navigator->showScreen("Diseases");
    navigator->showScreen("Recovery");
    frames(5, 20);
    navigator->showScreen("RiskFactors");  // from the screens as they are: Recovery is the old one
    EXPECT_EQ(recovery->x(), 0);
    EXPECT_EQ(riskFactors->x(), -500);
    EXPECT_EQ(diseases->parent(), nullptr);
    settle();
    EXPECT_EQ(riskFactors->x(), 0);
    EXPECT_EQ(completed, 2);  // the cut slide did not complete
}

TEST_F(ScreenNavigatorOrderedTest, AnUnregisteredIdCountsAsBeforeEveryTab) {
    auto stray = std::make_shared<Screen>();
    navigator->ScreenNavigator::addScreen("Stray", stray);  // registered past the order
    navigator->showScreen("Stray");
    navigator->showScreen("Diseases");
    EXPECT_EQ(diseases->x(), 500);  // from -1 to 0: from the right
    settle();
    navigator->showScreen("Stray");
    EXPECT_EQ(stray->x(), -500);
    settle();
    slides->setSkipNextTransition(true);
    navigator->showScreen("Recovery");
    EXPECT_EQ(recovery->x(), 0);  // skipped: at rest at once
    EXPECT_FALSE(slides->skipNextTransition());
}
