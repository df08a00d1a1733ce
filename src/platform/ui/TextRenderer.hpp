#pragma once

#include <functional>
#include <limits>
#include <string>

#include "platform/core/Subscriptions.hpp"
#include "platform/display/TextField.hpp"
#include "platform/ui/Size.hpp"
#include "platform/ui/TextFormat.hpp"

namespace tavorin::platform::ui {

// The bitmap-font text of a control: a text field that takes its font, size, colour and
// alignment from a TextFormat record and measures the text it holds. It is drawn in the common
// batch with the display objects around it, at fractional positions (no pixel snapping).
class TextRenderer : public display::TextField {
public:
    explicit TextRenderer(std::string text = "");

    const TextFormatPtr& format() const { return format_; }
    // Follows the record: each of its changes is applied and reported through onFormatChange.
    void setFormat(TextFormatPtr format);
    // Called when the record changes, so the owning control can measure again.
    void setOnFormatChange(std::function<void()> callback) { onFormatChange_ = std::move(callback); }
    // The alignment used when the format gives none.
    void setDefaultAlign(display::HAlign align);

    // The box the text needs: lines are broken to fit maxWidth when the field wraps. An empty
    // text needs no width and one line of height.
    Size measure(float maxWidth = std::numeric_limits<float>::infinity()) const;
    // Height of one line at the current size; 0 without a font.
    float lineHeight() const;

    void render(display::Painter& painter) override;
    void Dispose() override;

private:
    void apply();

    TextFormatPtr format_;
    display::HAlign defaultAlign_ = display::HAlign::Left;
    std::function<void()> onFormatChange_;
    core::Subscriptions subscriptions_;
};

}  // namespace tavorin::platform::ui
