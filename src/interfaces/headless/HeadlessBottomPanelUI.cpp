/*
 * Turns point and remedy totals into bar text and fill, and turns taps on the bars into HUD
 * events.
 */
#include "interfaces/headless/HeadlessBottomPanelUI.hpp"

#include <sstream>

namespace tavorin::interfaces::headless {

namespace {

// A number as the bars write it: whole numbers without a fraction.
std::string written(double value) {
    std::ostringstream out;
    // Default stream formatting keeps six significant digits: 12.5 stays "12.5", but 1234567
    // becomes "1.23457e+06".
    out << value;
    return out.str();
}

}  // namespace

HeadlessBottomPanelUI::HeadlessBottomPanelUI()
    : pointBarIcon_(std::make_shared<platform::display::Sprite>()),
      recoveryBarIcon_(std::make_shared<platform::display::Sprite>()) {
    for (const auto& part : {pointBar_.Display(), recoveryBar_.Display(), pointBarIcon_, recoveryBarIcon_})
        addChild(part);
    // Shows "0%" from the start; the points bar has no text until its first update.
    UpdateRemedyPoints(0, true);
}

void HeadlessBottomPanelUI::UpdateQuorPoints(double newScore, bool showAnim) {
    // Must come before quorPoints_ is overwritten: going from 10 to 25 floats 15. An update
    // without animation clears the last difference.
    floatingDifference_ = showAnim ? std::optional<double>(newScore - quorPoints_) : std::nullopt;
    quorPoints_ = newScore;
    pointBar_.Show(written(newScore), newScore / FULL_QUORPOINTS * 100);
}

void HeadlessBottomPanelUI::UpdateRemedyPoints(double remedyPoints, bool force) {
    // An empty remedyPoints_ equals no number, so the first value passes even unforced.
    if (!force && remedyPoints_ == remedyPoints) return;
    remedyPoints_ = remedyPoints;
    recoveryBar_.Show(written(remedyPoints) + "%", remedyPoints);
}

void HeadlessBottomPanelUI::tap(const char* startPanel) {
    events::HudEventParams params;
    params.HealthConditionStartPanel = startPanel;
    dispatchHud(events::HudEvent::OPENHEALTHCONDITIONPANEL, params);
}

}  // namespace tavorin::interfaces::headless
