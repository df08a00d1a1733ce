/*
 * Gives each system of a body its own child view, finds a view by its system's name and brings a
 * chosen one to the front.
 */
#include "interfaces/headless/HeadlessAnatomyUI.hpp"

#include "anatomy/Anatomy.hpp"
#include "anatomy/SystemBase.hpp"

namespace tavorin::interfaces::headless {

HeadlessAnatomyUI::HeadlessAnatomyUI(anatomy::Anatomy& body) {
    for (anatomy::SystemBase* system : body.AllSystem())
        systems_.push_back(addChild(std::make_shared<HeadlessSystemBaseUI>(*system)));
}

HeadlessSystemBaseUI* HeadlessAnatomyUI::SystemView(const std::string& systemName) const {
    for (const auto& view : systems_)
        if (view->name() == systemName) return view.get();
    return nullptr;
}

void HeadlessAnatomyUI::SetTopSystemByName(const std::string& systemName, double) {
    HeadlessSystemBaseUI* view = SystemView(systemName);
    if (view == nullptr) return;
    // The highest child index is the front: among five children the view moves to index 4. An
    // unknown name has already returned, leaving top_ as it was.
    setChildIndex(view, numChildren() - 1);
    top_ = systemName;
}

void HeadlessAnatomyUI::Dispose() {
    for (const auto& view : systems_) view->Dispose();
    systems_.clear();
    AnatomyUI::Dispose();
}

}  // namespace tavorin::interfaces::headless
