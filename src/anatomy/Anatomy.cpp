/*
 * Builds the eight body systems on one regulator and stage, and passes their popup clicks on. A
 * tap reaches PopupClicked from the system that reported it, and a fresh event then goes out from
 * the body, so a listener needs only one subscription. Lookups go through allSystem_, a list of
 * plain pointers that Dispose empties before the systems are freed.
 */
#include "anatomy/Anatomy.hpp"

#include "events/AnatomyPopupEvent.hpp"

namespace tavorin::anatomy {

using events::AnatomyPopupEvent;

// allSystem_ takes raw pointers from the owners, so it must stay declared after them in the class:
// members are initialised in declaration order.
Anatomy::Anatomy(clock::Regulator& regulator, const StageState& stage)
    : circulatory_(std::make_unique<anatomy::Circulatory>(regulator, stage)),
      digestive_(std::make_unique<anatomy::Digestive>(regulator, stage)),
      muscular_(std::make_unique<anatomy::Muscular>(regulator, stage)),
      nervous_(std::make_unique<anatomy::Nervous>(regulator, stage)),
      respiratory_(std::make_unique<anatomy::Respiratory>(regulator, stage)),
      skeletal_(std::make_unique<anatomy::Skeletal>(regulator, stage)),
      immune_(std::make_unique<anatomy::Immune>(regulator, stage)),
      renal_(std::make_unique<anatomy::Renal>(regulator, stage)),
      allSystem_{circulatory_.get(), digestive_.get(), muscular_.get(), nervous_.get(),
                 respiratory_.get(), skeletal_.get(),  immune_.get(),   renal_.get()} {
    for (SystemBase* system : allSystem_)
        relays_.listen(*system, AnatomyPopupEvent::POPUP_CLICKED, [this](platform::core::Event& e) { PopupClicked(e); });
}

Anatomy::~Anatomy() { Dispose(); }

std::vector<std::string> Anatomy::Systems() {
    return {ANATOMY_CIRCULATORY, ANATOMY_DIGESTIVE,   ANATOMY_IMMUNE,      ANATOMY_MUSCULAR,
            ANATOMY_NERVOUS,     ANATOMY_RENAL,       ANATOMY_RESPIRATORY, ANATOMY_SKELETAL};
}

SystemBase* Anatomy::GetSystemByName(const std::string& systemName) const {
    for (SystemBase* system : allSystem_)
        if (system->SystemName() == systemName) return system;
    return nullptr;
}

void Anatomy::PopupClicked(platform::core::Event& e) {
    e.stopPropagation();
    auto* clicked = dynamic_cast<AnatomyPopupEvent*>(&e);
    AnatomyPopupEvent relayed(AnatomyPopupEvent::POPUP_CLICKED, clicked != nullptr ? clicked->params : nullptr);
    dispatchEvent(relayed);
    // The original event loses its popup once the relay is done; SystemBase::RemovePopup works
    // from its own pointer.
    if (clicked != nullptr) clicked->params = nullptr;
}

// A second call, as from the destructor, finds an empty list and null owners.
void Anatomy::Dispose() {
    relays_.clear();
    for (SystemBase* system : allSystem_) system->Dispose();
    allSystem_.clear();
    circulatory_.reset();
    digestive_.reset();
    muscular_.reset();
    nervous_.reset();
    respiratory_.reset();
    skeletal_.reset();
    immune_.reset();
    renal_.reset();
}

}  // namespace tavorin::anatomy
