/*
 * Looks up and changes what a slot shows. Name, bone and current index are read from the
 * armature's data and pose through index_ at each call, so the slot keeps no copy of them that
 * could go stale. Both setters write the new state first and only then hand the slot to syncSlot.
 */
#include "platform/animation/Slot.hpp"

#include "platform/animation/Armature.hpp"

namespace tavorin::platform::animation {

Slot::Slot(Armature& armature, std::size_t index) : armature_(&armature), index_(index) {}

Slot::~Slot() = default;

const std::string& Slot::name() const { return armature_->data_->slots[index_].name; }

Bone& Slot::bone() const {
    return *armature_->bones_[static_cast<std::size_t>(armature_->data_->slots[index_].bone)];
}

int Slot::displayIndex() const { return armature_->pose_.slot(index_).displayIndex; }

void Slot::setDisplayIndex(int index) {
    // The cast keeps the comparison signed: against size_t, -1 would turn into a huge number and
    // be refused. With two displays, -1, 0 and 1 are accepted and 2 changes nothing.
    if (index < -1 || index >= static_cast<int>(displays_.size())) return;
    armature_->pose_.slot(index_).displayIndex = index;
    armature_->syncSlot(*this, false);
}

std::shared_ptr<display::DisplayObject> Slot::display() const {
    const int i = displayIndex();
    return i < 0 || i >= static_cast<int>(displays_.size()) ? nullptr : displays_[static_cast<std::size_t>(i)];
}

Armature* Slot::childArmature() const {
    const int i = displayIndex();
    if (i < 0 || i >= static_cast<int>(children_.size())) return nullptr;
    Armature* child = children_[static_cast<std::size_t>(i)].get();
    // A nested armature whose place game code gave to another display is not shown.
    return child != nullptr && child->display() == displays_[static_cast<std::size_t>(i)] ? child : nullptr;
}

void Slot::setDisplay(std::shared_ptr<display::DisplayObject> display) {
    if (displays_.empty()) {
        // Both lists grow together, so one display index fits either.
        displays_.push_back(nullptr);
        children_.push_back(nullptr);
    }
    int i = displayIndex();
    if (i < 0) {
        i = 0;
        armature_->pose_.slot(index_).displayIndex = 0;
    }
    displays_[static_cast<std::size_t>(i)] = std::move(display);
    armature_->syncSlot(*this, false);
}

}  // namespace tavorin::platform::animation
