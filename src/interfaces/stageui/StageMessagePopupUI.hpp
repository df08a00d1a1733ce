#pragma once

#include <string>

#include "platform/display/Sprite.hpp"

namespace tavorin::stages {
class StageMessage;
}

namespace tavorin::interfaces::stageui {

// The modal popup of one in-stage message. Dispatches "change" after each layout of itself
// and StageMessageEvent "button_clicked" with the label of the pressed button (the close
// cross, and the one button of a message without labels, send the text of "Button.Close"
// upper-cased).
class StageMessagePopupUI : public platform::display::Sprite {
public:
    virtual const stages::StageMessage& Message() const = 0;
    // The badge of a message of kind 3; none for the other kinds.
    virtual platform::display::DisplayObject* TopMessage() const = 0;
};

}  // namespace tavorin::interfaces::stageui
