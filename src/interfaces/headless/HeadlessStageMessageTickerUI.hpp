#pragma once

#include "interfaces/stageui/StageMessageTickerUI.hpp"
#include "stages/StageMessage.hpp"

namespace tavorin::interfaces::headless {

class HeadlessStageMessageTickerUI final : public stageui::StageMessageTickerUI {
public:
    explicit HeadlessStageMessageTickerUI(stages::StageMessage message) : message_(std::move(message)) {
        setTouchable(false);
    }

    const stages::StageMessage& Message() const override { return message_; }
    // Nothing is drawn here, so the bubble keeps the size of its (empty) contents.
    void ResizePanel() override {}
    // Frees the message's icons with the view.
    void Dispose() override {
        message_.FreeIcons();
        StageMessageTickerUI::Dispose();
    }

private:
    stages::StageMessage message_;
};

}  // namespace tavorin::interfaces::headless
