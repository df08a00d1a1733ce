/*
 * Renders each drawing to a picture once, in the constructor, and then composes frames by painting
 * those pictures through cairo transforms. Layers are painted in storyboard order, so later ones
 * cover earlier ones. All frames share one bitmap, so the reference returned by frame shows new
 * content after the next call. The storyboard is held by reference and must outlive the renderer.
 */
#include "kit/StoryboardRenderer.hpp"

#include "kit/SvgDocument.hpp"
#include "kit/ToolError.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace tavorin::tools::kit {

namespace {

void setColour(cairo_t* cr, const std::string& hex) {
    unsigned value = 0;
    if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%x", &value) != 1) {
        throw ToolError(hex, "a colour is written #RRGGBB");
    }
    cairo_set_source_rgb(cr, ((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0);
}

}  // namespace

// The scale comes from the width alone: a board 854 wide drawn 1708 wide gives 2.
StoryboardRenderer::StoryboardRenderer(const Storyboard& board, int width, int height)
    : board_(board), frame_(width, height), outputScale_(static_cast<double>(width) / board.width()) {
    for (const Storyboard::Layer& layer : board.layers()) {
        SvgDocument drawing(layer.drawing);
        drawingWidths_.push_back(drawing.width());
        drawingHeights_.push_back(drawing.height());
        pictures_.push_back(drawing.renderScaled(layer.raster * outputScale_));
    }
}

const Bitmap& StoryboardRenderer::frame(double time) {
    cairo_t* cr = cairo_create(frame_.surface());
    setColour(cr, board_.background());
    cairo_paint(cr);
    const CameraPose camera = board_.camera(time);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const Storyboard::Layer& layer = board_.layers()[i];
        const LayerPose pose = board_.pose(layer, time);
        // A zero scale would also put the cairo context into an error state, and the layers after
        // it would be lost.
        if (pose.alpha <= 0.001 || pose.scale <= 0) continue;
        cairo_save(cr);
        if (layer.world) {
            // Cairo applies the last transform to a point first. With the camera at x 100, zoom 2,
            // output scale 1 and a frame 854 wide, world x 150 lands at (150 - 100) * 2 + 427 =
            // 527.
            cairo_translate(cr, frame_.width() / 2.0, frame_.height() / 2.0);
            cairo_scale(cr, camera.zoom * outputScale_, camera.zoom * outputScale_);
            cairo_translate(cr, -camera.x, -camera.y);
        } else {
            cairo_scale(cr, outputScale_, outputScale_);
        }
        cairo_translate(cr, pose.x, pose.y);
        cairo_rotate(cr, pose.rotation * std::numbers::pi / 180);
        cairo_scale(cr, pose.scale, pose.scale);
        // Brings the anchor to the origin, so the rotation and scale above turn and grow the
        // drawing about it.
        cairo_translate(cr, -layer.anchorX * drawingWidths_[i], -layer.anchorY * drawingHeights_[i]);
        const double raster = layer.raster * outputScale_;
        // Undoes the resolution the picture was rendered at, so raster changes sharpness and not
        // size.
        cairo_scale(cr, 1 / raster, 1 / raster);
        cairo_set_source_surface(cr, pictures_[i].surface(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint_with_alpha(cr, std::min(1.0, pose.alpha));
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(frame_.surface());
    return frame_;
}

}  // namespace tavorin::tools::kit
