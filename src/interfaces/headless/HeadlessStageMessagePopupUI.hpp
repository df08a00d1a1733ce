#pragma once

#include <string>
#include <vector>

#include "interfaces/stageui/StageMessagePopupUI.hpp"
#include "stages/StageMessage.hpp"

namespace tavorin::interfaces::headless {

class HeadlessStageMessagePopupUI final : public stageui::StageMessagePopupUI {
public:
    explicit HeadlessStageMessagePopupUI(stages::StageMessage message);

    const stages::StageMessage& Message() const override { return message_; }
    platform::display::DisplayObject* TopMessage() const override { return nullptr; }
    // Frees the message's icons with the view.
    void Dispose() override;

    // The labels of its buttons, in order: the message's, or the one close button's.
    std::vector<std::string> Buttons() const;
    // The player presses the button of that label.
    void Press(const std::string& label);

private:
    stages::StageMessage message_;
};

}  // namespace tavorin::interfaces::headless
