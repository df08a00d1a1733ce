#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.hpp"

namespace tavorin::utils {

// The text box of a title laid over a bone: bitmap-font text that may carry a soft black
// shadow right under its glyphs. The shadow is drawn from the text's own layout, so it follows
// every change of text, size, alpha and visibility made on the box.
class TitleText : public platform::display::TextField {
public:
    static constexpr float SHADOW_ALPHA = 0.6f;

    TitleText(float width, float height, std::string text, std::string fontName, float fontSize, std::uint32_t color);
    ~TitleText() override;

    bool hasShadow() const { return shadow_ != nullptr; }
    void setShadow(bool on);

    void render(platform::display::Painter& painter) override;

private:
    class Shadow;
    std::unique_ptr<Shadow> shadow_;
};

}  // namespace tavorin::utils
