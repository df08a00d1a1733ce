#include "utils/TitleText.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/display/BitmapFont.hpp"
#include "platform/display/Painter.hpp"

namespace tavorin::utils {

using platform::display::Matrix;
using platform::display::Painter;

// Draws the glyphs of its text in its own colour, black.
class TitleText::Shadow : public platform::display::DisplayObject {
public:
    explicit Shadow(TitleText& text) : text_(text) { setColor(0x000000); }

    void render(Painter& painter) override {
        static constexpr std::array<std::uint32_t, 4> kWhite{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
        for (const auto& g : text_.layout().glyphs) painter.drawQuad(&g.glyph->texture, true, {g.x, g.y, g.width, g.height}, kWhite);
    }

private:
    TitleText& text_;
};

TitleText::TitleText(float width, float height, std::string text, std::string fontName, float fontSize,
                     std::uint32_t color)
    : TextField(width, height, std::move(text), std::move(fontName), fontSize, color) {}

TitleText::~TitleText() = default;

void TitleText::setShadow(bool on) {
    if (on && !shadow_) shadow_ = std::make_unique<Shadow>(*this);
    if (!on) shadow_.reset();
}

void TitleText::render(Painter& painter) {
    if (shadow_) {
        // Four copies a little apart stand in for a blur: where all of them overlap the shadow
        // has its alpha, towards its rim it fades.
        const float copyAlpha = 1 - std::pow(1 - SHADOW_ALPHA, 0.25f);
        const float reach = std::max(0.5f, layout().fontSize * 0.04f);
        for (auto [dx, dy] : {std::pair{-reach, 0.0f}, std::pair{reach, 0.0f}, std::pair{0.0f, -reach}, std::pair{0.0f, reach}})
            painter.drawAs(*shadow_, Matrix::translation(dx, dy), copyAlpha);
    }
    TextField::render(painter);
}

}  // namespace tavorin::utils
