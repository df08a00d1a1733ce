/*
 * Makes an SVG self-contained, loads it into librsvg and renders it to bitmaps. The constructor
 * sends the path through inlineSharedParts, which edits the XML with pugixml, and then parses the
 * resulting text from memory. It also settles the drawing's size, which both public render methods
 * use to work out a viewport for renderInto. Failures to read or render surface as ToolError with
 * the drawing's path.
 */
#include "kit/SvgDocument.hpp"

#include "kit/ToolError.hpp"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>

namespace tavorin::tools::kit {

namespace {

// Drawings share parts (the emblem, the lettering) by <use href="../common/x.svg#id">. librsvg only
// follows such links below the drawing's own folder, so the shared files are copied into the
// drawing's <defs> and the links made local before rendering. A shared part may use others: its
// own links are made absolute when it is copied, and the next pass brings those in too.
pugi::xml_attribute linkOf(pugi::xml_node use) {
    // xlink:href wins when both are present. A use with neither yields an empty attribute, which
    // callers test for.
    pugi::xml_attribute href = use.attribute("xlink:href");
    return href ? href : use.attribute("href");
}

bool isExternal(const std::string& link) {
    // "../common/x.svg#id" is external; "#id" is local, and a link with no # is left alone.
    const auto hash = link.find('#');
    return hash != 0 && hash != std::string::npos;
}

void absoluteLinks(pugi::xml_node copy, const std::filesystem::path& folder) {
    // self::use is needed because .//use finds only descendants, and a copied part may itself be a
    // use element.
    for (pugi::xpath_node found : copy.select_nodes(".//use | self::use")) {
        pugi::xml_attribute href = linkOf(found.node());
        const std::string link = href.value();
        // From folder "art/ui", "../common/x.svg#id" becomes "art/common/x.svg#id". The result is
        // absolute only if the folder is; otherwise it is relative to the working directory, as
        // load_file expects. Normalising gives a file reached by different routes one spelling,
        // which the set of copied files relies on.
        if (href && isExternal(link)) href.set_value(((folder / link).lexically_normal().string()).c_str());
    }
}

std::string inlineSharedParts(const std::string& path) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
    if (!parsed) {
        throw ToolError(path, std::string("malformed SVG at byte ") + std::to_string(parsed.offset) + ": " +
                                  parsed.description());
    }
    pugi::xml_node root = doc.document_element();
    pugi::xml_node defs = root.child("defs");
    if (!defs) defs = root.prepend_child("defs");
    absoluteLinks(root, std::filesystem::path(path).parent_path());
    std::set<std::string> copied;
    // Each pass works on the use elements found before it copied anything, so links inside new
    // parts wait for the next pass. The set lets each file in once, so files that refer to each
    // other still come to an end.
    for (bool again = true; again;) {
        again = false;
        for (pugi::xpath_node found : doc.select_nodes("//use")) {
            pugi::xml_attribute href = linkOf(found.node());
            const std::string link = href.value();
            if (!href || !isExternal(link)) continue;
            const std::string shared = link.substr(0, link.find('#'));
            if (copied.insert(shared).second) {
                pugi::xml_document part;
                if (!part.load_file(shared.c_str())) throw ToolError(path, "cannot read the shared part " + shared);
                for (pugi::xml_node child : part.document_element().children()) {
                    // All children of the shared file are copied, not just the linked one, so ids
                    // must be unique across the drawing and its shared files.
                    absoluteLinks(defs.append_copy(child), std::filesystem::path(shared).parent_path());
                }
                again = true;
            }
            href.set_value(link.substr(link.find('#')).c_str());
        }
    }
    std::ostringstream text;
    // Raw output adds no indentation, which could change the spacing of text in the drawing.
    doc.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

SvgDocument::SvgDocument(const std::string& path) : path_(path) {
    const std::string text = inlineSharedParts(path);
    GError* error = nullptr;
    // The file's own place stays the base, so relative links inside it still resolve.
    GFile* base = g_file_new_for_path(path.c_str());
    // The stream borrows the bytes of text without copying them, so text must stay alive until the
    // synchronous read below has finished.
    GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
    handle_ = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    g_object_unref(base);
    if (!handle_) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw ToolError(path, "cannot read SVG: " + reason);
    }
    // Fails when the width or height cannot be turned into pixels, for instance when it is a
    // percentage; the viewBox then supplies the size.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width_, &height_)) {
        gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
        RsvgLength w, h;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle_, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (!hasViewBox) throw ToolError(path, "the drawing has neither a pixel size nor a viewBox");
        width_ = viewBox.width;
        height_ = viewBox.height;
    }
    if (width_ <= 0 || height_ <= 0) throw ToolError(path, "the drawing has no area");
}

SvgDocument::~SvgDocument() {
    if (handle_) g_object_unref(handle_);
}

void SvgDocument::renderInto(Bitmap& target, double x, double y, double w, double h) const {
    cairo_t* cr = cairo_create(target.surface());
    RsvgRectangle viewport{x, y, w, h};
    GError* error = nullptr;
    const bool ok = rsvg_handle_render_document(handle_, cr, &viewport, &error);
    // Released before the check, so the failure path frees it too.
    cairo_destroy(cr);
    if (!ok) {
        std::string reason = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw ToolError(path_, "cannot render: " + reason);
    }
}

Bitmap SvgDocument::renderScaled(double factor) const {
    // The small subtraction absorbs floating-point error: 100 * 1.1 comes out just above 110 and
    // would otherwise round up to 111. Tiny factors still give one pixel.
    const int w = std::max(1, static_cast<int>(std::ceil(width_ * factor - 1e-6)));
    const int h = std::max(1, static_cast<int>(std::ceil(height_ * factor - 1e-6)));
    Bitmap image(w, h);
    // The viewport keeps the unrounded size so the scale stays exact: a width of 33 at 0.5 draws
    // 16.5 units into 17 pixels.
    renderInto(image, 0, 0, width_ * factor, height_ * factor);
    return image;
}

Bitmap SvgDocument::renderCovering(int width, int height) const {
    // The larger ratio covers both sides. A 200 x 100 drawing in 300 x 300 has ratios 1.5 and 3,
    // so it becomes 600 x 300 and starts at x -150, losing 150 on each side.
    const double scale = std::max(width / width_, height / height_);
    const double w = width_ * scale, h = height_ * scale;
    Bitmap image(width, height);
    renderInto(image, (width - w) / 2, (height - h) / 2, w, h);
    return image;
}

}  // namespace tavorin::tools::kit
