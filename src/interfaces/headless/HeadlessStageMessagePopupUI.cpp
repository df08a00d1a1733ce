/*
 * Holds a stage message as a popup, lists its button labels and reports a press as an event
 * carrying the label.
 */
#include "interfaces/headless/HeadlessStageMessagePopupUI.hpp"

#include "events/StageMessageEvent.hpp"
#include "resources/Resources.hpp"

namespace tavorin::interfaces::headless {

HeadlessStageMessagePopupUI::HeadlessStageMessagePopupUI(stages::StageMessage message) : message_(std::move(message)) {}

void HeadlessStageMessagePopupUI::Dispose() {
    message_.FreeIcons();
    StageMessagePopupUI::Dispose();
}

std::vector<std::string> HeadlessStageMessagePopupUI::Buttons() const {
    // The close button stands in for a missing list; a list that is present but empty gives no
    // buttons.
    return message_.AllButton.value_or(std::vector<std::string>{resources::Resources::GetValue("Button.Close")});
}

void HeadlessStageMessagePopupUI::Press(const std::string& label) {
    events::StageMessageEvent event(events::StageMessageEvent::BUTTON_CLICKED, label);
    // The popup does not close itself; its listener removes it.
    dispatchEvent(event);
}

}  // namespace tavorin::interfaces::headless
