/*
 * Disposes both icons of a message and drops its references, skipping absent ones.
 */
#include "stages/StageMessage.hpp"

#include "platform/display/Image.hpp"

namespace tavorin::stages {

void StageMessage::FreeIcons() {
    for (IconImage* icon : {&Icon, &InnerIcon}) {
        if (*icon) (*icon)->Dispose();
        icon->reset();
    }
}

}  // namespace tavorin::stages
