#pragma once

#include "interfaces/headless/HeadlessPanel.hpp"

namespace tavorin::interfaces::headless {

// An over-panel of the headless interface. It has no drawn back to measure, so it reports the
// size given to it, by which the placing rules fit it to the screen.
template <class OverPanel>
class HeadlessOverPanel : public HeadlessPanel<OverPanel> {
public:
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 400;

    double Width() const override { return WIDTH; }
    double Height() const override { return HEIGHT; }
};

}  // namespace tavorin::interfaces::headless
