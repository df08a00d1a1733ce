/*
 * Keeps the text and fill last shown on a bar, with an empty sprite in place of the drawn one. The
 * owner puts that sprite on its own display list through Display().
 */
#pragma once

#include <memory>
#include <string>

#include "interfaces/hud/BottomPanelBar.hpp"
#include "platform/display/Sprite.hpp"

namespace tavorin::interfaces::headless {

class HeadlessBottomPanelBar final : public hud::BottomPanelBar {
public:
    HeadlessBottomPanelBar() : bar_(std::make_shared<platform::display::Sprite>()) {}

    platform::display::DisplayObject& BarBone() override { return *bar_; }
    const std::string& Text() const override { return text_; }
    // How full the bar is, in per cent.
    double Progress() const { return progress_; }

    void Show(std::string text, double progress) {
        text_ = std::move(text);
        // Stored without clamping: a caller that passes 120 reads 120 back.
        progress_ = progress;
    }
    const std::shared_ptr<platform::display::Sprite>& Display() const { return bar_; }

private:
    std::shared_ptr<platform::display::Sprite> bar_;
    std::string text_;
    double progress_ = 0;
};

}  // namespace tavorin::interfaces::headless
