#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

namespace tavorin::platform::display {

// Text that reads over any picture: the text drawn in its colour over eight copies in the
// halo's colour, moved a little round it, so a dark rim follows every glyph. All copies share
// one box, alignment and wrapping. Takes no touches.
class HaloText : public Sprite {
public:
    // The rim's reach as a share of the font size (at least a unit).
    static constexpr float REACH = 0.08f;

    HaloText(std::string fontName, float fontSize, std::uint32_t color = 0xFFFFFF, std::uint32_t haloColor = 0x000000);

    const std::string& text() const { return face_->text(); }
    void setText(const std::string& text);
    // The box of the text (and of every copy), in this object's space.
    void setBox(float width, float height);
    void setAlign(HAlign horizontal, VAlign vertical);
    void setWordWrap(bool wrap);
    // The text in its colour, above the halo; for measuring it.
    TextField& face() { return *face_; }
    const TextField& face() const { return *face_; }

private:
    void eachField(const std::function<void(TextField&)>& change);

    std::vector<std::shared_ptr<TextField>> halo_;
    std::shared_ptr<TextField> face_;
};

}  // namespace tavorin::platform::display
