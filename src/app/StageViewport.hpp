#pragma once

namespace tavorin::app {

// The display stage is 400 units high and as wide as the viewport's aspect ratio makes it;
// k, the viewport pixels per stage unit, is also the content scale factor assets are chosen by.
struct StageViewport {
    static constexpr double STAGE_HEIGHT = 400;

    double pixelWidth = 0, pixelHeight = 0;
    double k = 1;
    double stageWidth = 0, stageHeight = STAGE_HEIGHT;

    static StageViewport For(double pixelWidth, double pixelHeight) {
        StageViewport v;
        v.pixelWidth = pixelWidth;
        v.pixelHeight = pixelHeight;
        v.k = pixelHeight / STAGE_HEIGHT;
        v.stageWidth = pixelWidth / v.k;
        v.stageHeight = pixelHeight / v.k;
        return v;
    }
};

}  // namespace tavorin::app
