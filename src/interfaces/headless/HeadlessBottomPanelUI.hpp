/*
 * Holds the state of the two bottom bars for the stage to update and for a test to read or tap.
 * Updates end in the bars' text and fill, while taps leave as HUD events that name the start
 * panel.
 */
#pragma once

#include <memory>
#include <optional>

#include "interfaces/headless/HeadlessBottomPanelBar.hpp"
#include "interfaces/headless/HeadlessPanel.hpp"
#include "interfaces/hud/BottomPanelUI.hpp"

namespace tavorin::interfaces::headless {

class HeadlessBottomPanelUI final : public HeadlessPanel<hud::BottomPanelUI> {
public:
    // Full at this many Quor Points.
    static constexpr double FULL_QUORPOINTS = 50;

    HeadlessBottomPanelUI();

    void UpdateQuorPoints(double newScore, bool showAnim = true) override;
    void UpdateRemedyPoints(double remedyPoints, bool force = false) override;
    hud::BottomPanelBar& PointBar() override { return pointBar_; }
    hud::BottomPanelBar& RecoveryBar() override { return recoveryBar_; }
    platform::display::DisplayObject& PointBarIcon() override { return *pointBarIcon_; }
    platform::display::DisplayObject& RecoveryBarIcon() override { return *recoveryBarIcon_; }

    // The same objects as PointBar() and RecoveryBar(), in their concrete type, which adds
    // Progress() and Show().
    HeadlessBottomPanelBar& Points() { return pointBar_; }
    HeadlessBottomPanelBar& Recovery() { return recoveryBar_; }
    // The difference the Quor Points bar last floated, if its last update showed one.
    const std::optional<double>& FloatingDifference() const { return floatingDifference_; }

    // The player taps a bar.
    void TapPointBar() { tap("Diseases"); }
    void TapRecoveryBar() { tap("Recovery"); }

private:
    void tap(const char* startPanel);

    HeadlessBottomPanelBar pointBar_;
    HeadlessBottomPanelBar recoveryBar_;
    std::shared_ptr<platform::display::Sprite> pointBarIcon_;
    std::shared_ptr<platform::display::Sprite> recoveryBarIcon_;
    // The base for the next floated difference; starting at 0, a first animated update to 10
    // floats 10.
    double quorPoints_ = 0;
    // Empty until the first update, then used to skip a repeated value.
    std::optional<double> remedyPoints_;
    // An animated update with an unchanged score stores 0 here, which differs from the empty
    // state.
    std::optional<double> floatingDifference_;
};

}  // namespace tavorin::interfaces::headless
