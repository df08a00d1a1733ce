#pragma once

#include "kit/Bitmap.hpp"

#include <string>

typedef struct _RsvgHandle RsvgHandle;

namespace tavorin::tools::kit {

// One SVG drawing, read once and rendered at any size.
class SvgDocument {
public:
    explicit SvgDocument(const std::string& path);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // The drawing's own size (its width and height, or its viewBox when they are missing).
    double width() const { return width_; }
    double height() const { return height_; }

    // The drawing scaled uniformly by factor; the image is the scaled size rounded up.
    Bitmap renderScaled(double factor) const;
    // The drawing scaled to cover width x height and centred, cutting what overflows.
    Bitmap renderCovering(int width, int height) const;

private:
    void renderInto(Bitmap& target, double x, double y, double w, double h) const;

    std::string path_;
    RsvgHandle* handle_ = nullptr;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace tavorin::tools::kit
