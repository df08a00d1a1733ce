#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/TextLayout.hpp"

namespace tavorin::platform::ui {

// How a control draws its text: a bitmap font of the registry, a size in stage units, a colour
// and an optional alignment. Themes publish formats as shared records; a control holds the
// record itself, so a size written into it later reaches every control that holds it. Each
// change dispatches "change", on which the holders lay their text out again.
class TextFormat : public core::EventDispatcher {
public:
    static inline const std::string CHANGE = "change";

    TextFormat(std::string font, float size, std::uint32_t color,
               std::optional<display::HAlign> align = std::nullopt);

    static std::shared_ptr<TextFormat> make(std::string font, float size, std::uint32_t color,
                                            std::optional<display::HAlign> align = std::nullopt) {
        return std::make_shared<TextFormat>(std::move(font), size, color, align);
    }
    // A record of its own with the same values: later changes of either stay apart.
    std::shared_ptr<TextFormat> clone() const;

    const std::string& font() const { return font_; }
    float size() const { return size_; }
    std::uint32_t color() const { return color_; }
    // No value: the format gives no alignment and the control uses its own default.
    const std::optional<display::HAlign>& align() const { return align_; }
    float leading() const { return leading_; }

    void setFont(std::string font);
    void setSize(float size);
    void setColor(std::uint32_t color);
    void setAlign(std::optional<display::HAlign> align);
    void setLeading(float leading);

private:
    void changed();

    std::string font_;
    float size_;
    std::uint32_t color_;
    std::optional<display::HAlign> align_;
    float leading_ = 0;
};

using TextFormatPtr = std::shared_ptr<TextFormat>;

}  // namespace tavorin::platform::ui
