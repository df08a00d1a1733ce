/*
 * Draws a rest pose by first working out a matrix for each bone and then painting the slots in
 * list order. Nested armatures are drawn by recursion, with the matrix of their display as the new
 * origin. The skeleton and atlas are held by reference and must outlive the preview.
 */
#include "kit/SkeletonPreview.hpp"

#include "kit/ToolError.hpp"

#include <map>
#include <numbers>

namespace tavorin::tools::kit {

using nlohmann::json;

namespace {

constexpr double kDegrees = std::numbers::pi / 180;

// Scale, then rotation, then translation, as the skeleton format defines a local transform.
void applyLocal(cairo_t* cr, const json& t) {
    // Cairo applies the latest call to the points first, so the calls stand in the reverse of the
    // order described above.
    cairo_translate(cr, t.value("x", 0.0), t.value("y", 0.0));
    cairo_rotate(cr, t.value("rotation", 0.0) * kDegrees);
    cairo_scale(cr, t.value("scaleX", 1.0), t.value("scaleY", 1.0));
}

}  // namespace

const json& SkeletonPreview::armature(const std::string& name) const {
    for (const json& a : skeleton_.at("armatures")) {
        if (a.at("name") == name) return a;
    }
    throw ToolError(name, "no such armature in the skeleton");
}

void SkeletonPreview::drawImage(cairo_t* cr, const json& display, double alpha) const {
    const AtlasRegion* region = atlas_.find(display.at("name"));
    if (!region) return;  // the game shows a missing region as nothing too
    // A trimmed region is measured by its full frame, which keeps the default pivot in the middle
    // of the untrimmed picture.
    const double frameW = region->trimmed ? region->frameWidth : region->width;
    const double frameH = region->trimmed ? region->frameHeight : region->height;
    cairo_translate(cr, -display.value("pivotX", frameW / 2), -display.value("pivotY", frameH / 2));
    // Trimmed regions sit inside their frame at minus the frame offset.
    const double left = region->trimmed ? -region->frameX : 0, top = region->trimmed ? -region->frameY : 0;
    cairo_rectangle(cr, left, top, region->width, region->height);
    // Without the clip the neighbours in the atlas would be painted too. The save and restore in
    // draw undo it, along with the move to the pivot.
    cairo_clip(cr);
    // Shifts the atlas so that the region's corner meets the rectangle's: with x 100 and frameX
    // -4, left is 4 and the shift is -96.
    cairo_set_source_surface(cr, atlas_.image.surface(), left - region->x, top - region->y);
    cairo_paint_with_alpha(cr, alpha);
}

void SkeletonPreview::draw(cairo_t* cr, const std::string& name, int depth) const {
    // Ends the recursion for a skeleton whose armatures show each other.
    if (depth > 16) throw ToolError(name, "armatures nest too deep");
    const json& a = armature(name);
    std::map<std::string, cairo_matrix_t> world;
    cairo_matrix_t base;
    cairo_get_matrix(cr, &base);
    for (const json& bone : a.at("bones")) {
        // Relies on parents standing before their children; at throws if the parent has no matrix
        // yet.
        cairo_set_matrix(cr, bone.contains("parent") ? &world.at(bone["parent"]) : &base);
        applyLocal(cr, bone);
        cairo_get_matrix(cr, &world[bone.at("name")]);
    }
    for (const json& slot : a.at("slots")) {
        const int index = slot.value("displayIndex", 0);
        const json displays = slot.value("displays", json::array());
        // An index outside the list, such as -1, shows nothing.
        if (index < 0 || index >= static_cast<int>(displays.size())) continue;
        const json& display = displays[index];
        cairo_save(cr);
        cairo_set_matrix(cr, &world.at(slot.at("bone")));
        applyLocal(cr, display);
        if (display.at("type") == "image") {
            drawImage(cr, display, slot.value("alpha", 1.0));
        } else {
            draw(cr, display.at("name"), depth + 1);
        }
        cairo_restore(cr);
    }
    cairo_set_matrix(cr, &base);
}

Bitmap SkeletonPreview::render(const std::string& name, int width, int height, double originX, double originY) const {
    Bitmap picture(width, height);
    cairo_t* cr = cairo_create(picture.surface());
    cairo_translate(cr, originX, originY);
    draw(cr, name, 0);
    cairo_destroy(cr);
    return picture;
}

}  // namespace tavorin::tools::kit
