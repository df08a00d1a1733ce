/*
 * Provides the fixtures that the display tests share: a log recorder, an off-screen renderer,
 * single-colour images and a generated font. The recorder swaps the global log sink for its own
 * lifetime, so overlapping recorders must end in reverse order of creation. The canvas builds its
 * SDL objects one upon another and releases them in the opposite order.
 */
#include "DisplayTestSupport.hpp"

#include <SDL.h>

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace tavorin::platform::display::support {

LogCapture::LogCapture() {
    // The lambda holds a pointer to this object, so the destructor must put the old sink back
    // before the object goes. Lines captured meanwhile are not passed on to the old sink.
    previous_ = core::Log::setSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { core::Log::setSink(previous_); }

int LogCapture::count(const std::string& part) const {
    // Counts matching lines, not matches: a line containing the text twice adds one.
    int n = 0;
    for (const auto& line : lines_)
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      sdl_(SDL_CreateSoftwareRenderer(surface_)),
      renderer_(std::make_unique<Renderer>(sdl_)) {}

SoftwareCanvas::~SoftwareCanvas() {
    // The wrapper goes first, while the SDL renderer it was given still exists; the surface goes
    // last because that renderer draws into it.
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
}

Texture SoftwareCanvas::solid(int width, int height, Rgba color, float scale) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, color);
    return Texture::fromBitmap(sdl_, bitmap, scale);
}

std::string TempDir::writePng(const std::string& relative, int width, int height, Rgba color) const {
    const auto full = path() / relative;
    // Creates missing parent folders, so a path like "ui/texture.png" works in an empty folder.
    std::filesystem::create_directories(full.parent_path());
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, color);
    bitmap.savePng(full.string());
    return full.string();
}

bool near(Rgba a, Rgba e, int tolerance) {
    // Takes ints so that a difference can go negative; checking both directions stands in for an
    // absolute value.
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, e.r) && close(a.g, e.g) && close(a.b, e.b) && close(a.a, e.a);
}

std::string describe(Rgba c) {
    std::ostringstream out;
    // The casts print numbers; byte channels would come out as characters.
    out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
    return out.str();
}

std::string miniFontXml(const std::string& pageFile) {
    std::vector<char32_t> ids;
    for (char32_t c = U'A'; c <= U'Z'; ++c) ids.push_back(c);
    for (char32_t c = U'a'; c <= U'z'; ++c) ids.push_back(c);
    for (char32_t c = U'0'; c <= U'9'; ++c) ids.push_back(c);
    for (char32_t c : {U'\u00E9', U'\u0142', U'\u0416', U'\u0401'}) ids.push_back(c);
    std::ostringstream xml;
    xml << "<font>\n  <info face=\"Mini\" size=\"10\"/>\n"
        << "  <common lineHeight=\"12\" base=\"10\" scaleW=\"128\" scaleH=\"128\" pages=\"1\"/>\n"
        << "  <pages><page id=\"0\" file=\"" << pageFile << "\"/></pages>\n  <chars>\n"
        << "    <char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\" xadvance=\"5\"/>\n";
    // The 66 glyphs sit in cells of 10 x 12, twelve to a row: i = 13 gives x 10, y 12. The last
    // row starts at y 60 and the last column at x 110, so all of them fit the 128 x 128 page.
    for (std::size_t i = 0; i < ids.size(); ++i)
        xml << "    <char id=\"" << static_cast<unsigned>(ids[i]) << "\" x=\"" << (i % 12) * 10 << "\" y=\""
            << (i / 12) * 12 << "\" width=\"8\" height=\"10\" xoffset=\"1\" yoffset=\"2\" xadvance=\"10\"/>\n";
    xml << "  </chars>\n  <kernings><kerning first=\"65\" second=\"86\" amount=\"-2\"/></kernings>\n</font>\n";
    return xml.str();
}

}  // namespace tavorin::platform::display::support
