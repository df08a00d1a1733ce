/*
 * Picks a splash image from the screen's aspect ratio, then scales and centres it to cover the
 * whole screen. Choose sets the turned flag that Place reads, so it comes first, and the chosen
 * image's pixel size is needed in between.
 */
#include "app/SplashLayout.hpp"

#include <algorithm>

namespace tavorin::app {

SplashLayout SplashLayout::Choose(double w, double h) {
    const double r = std::max(w, h) / std::min(w, h);
    SplashLayout s;
    if (r < 1.5) {
        s.file = w > 1100 ? "Default-Landscape@2x.png" : "Default-Landscape.png";
    } else if (r < 1.6) {
        s.file = "Default@2x.png";
        s.turned = true;
    } else {
        s.file = "Default-568h@2x.png";
        s.turned = true;
    }
    return s;
}

void SplashLayout::Place(double w, double h, double imageWidth, double imageHeight) {
    double shownWidth = 0, shownHeight = 0;
    if (turned) {
        // Turned, the image's height lies along the screen's width: a 640 by 960 image on a 960 by
        // 640 screen gives max(960/960, 640/640) = 1.
        scale = std::max(w / imageHeight, h / imageWidth);
        rotationDegrees = -90;
        shownWidth = imageHeight * scale;
        shownHeight = imageWidth * scale;
        imageX = 0;
        imageY = shownHeight;  // a quarter turn about the top-left corner lifts it above the origin
    } else {
        scale = std::max(w / imageWidth, h / imageHeight);
        rotationDegrees = 0;
        shownWidth = imageWidth * scale;
        shownHeight = imageHeight * scale;
        imageX = imageY = 0;
    }
    spriteX = w / 2 - shownWidth / 2;
    spriteY = h / 2 - shownHeight / 2;
}

}  // namespace tavorin::app
