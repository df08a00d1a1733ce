#pragma once

#include "platform/display/Sprite.hpp"

namespace tavorin::stages {
class StageMessage;
}

namespace tavorin::interfaces::stageui {

// The ticker bubble of one in-stage message: untouchable, its icon at the left of its text.
class StageMessageTickerUI : public platform::display::Sprite {
public:
    virtual const stages::StageMessage& Message() const = 0;
    // Sizes the bubble to its icon and its text, wrapped to its maximum width.
    virtual void ResizePanel() = 0;
};

}  // namespace tavorin::interfaces::stageui
