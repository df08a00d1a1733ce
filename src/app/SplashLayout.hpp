#pragma once

#include <string>

namespace tavorin::app {

// Which splash image fits a screen, and how it is laid out so that it covers the screen from
// the top-left corner and overflows equally on both sides of the longer axis.
struct SplashLayout {
    std::string file;
    bool turned = false;  // the portrait-shaped images are turned a quarter counter-clockwise
    double scale = 1;
    double imageX = 0, imageY = 0;      // the image inside its sprite
    double rotationDegrees = 0;
    double spriteX = 0, spriteY = 0;    // the sprite on the screen

    static SplashLayout Choose(double screenWidth, double screenHeight);
    // Fills in the placement once the image's pixel size is known.
    void Place(double screenWidth, double screenHeight, double imageWidth, double imageHeight);
};

}  // namespace tavorin::app
