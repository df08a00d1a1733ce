/*
 * Answers for one bone by reading its armature: index_ picks both the bone's entry in the file
 * data and its place in the pose. Slots are found by scanning the armature for those whose data
 * names this bone, and display(), childArmature() and childBone() all build on the first one
 * found.
 */
#include "platform/animation/Bone.hpp"

#include "platform/animation/Armature.hpp"

namespace tavorin::platform::animation {

const std::string& Bone::name() const { return armature_->data_->bones[index_].name; }

Bone* Bone::parent() const {
    // The file's parent index is used on bones_ directly, so both lists must keep the same order.
    const int p = armature_->data_->bones[index_].parent;
    return p < 0 ? nullptr : armature_->bones_[static_cast<std::size_t>(p)].get();
}

const Transform& Bone::global() const { return armature_->pose_.bone(index_).global; }

const Transform& Bone::origin() const { return armature_->data_->bones[index_].rest; }

Transform& Bone::offset() { return armature_->pose_.bone(index_).offset; }

void Bone::setVisible(bool visible) {
    visible_ = visible;
    // Slots showing nothing are skipped; visible_ still remembers the choice.
    for (Slot* s : slots())
        if (auto shown = s->display()) shown->setVisible(visible);
}

std::vector<Slot*> Bone::slots() const {
    std::vector<Slot*> out;
    for (const auto& s : armature_->slots_)
        if (armature_->data_->slots[s->index()].bone == static_cast<int>(index_)) out.push_back(s.get());
    return out;
}

Slot* Bone::slot() const {
    for (const auto& s : armature_->slots_)
        if (armature_->data_->slots[s->index()].bone == static_cast<int>(index_)) return s.get();
    return nullptr;
}

std::shared_ptr<display::DisplayObject> Bone::display() const {
    const Slot* s = slot();
    return s == nullptr ? nullptr : s->display();
}

Armature* Bone::childArmature() const {
    const Slot* s = slot();
    return s == nullptr ? nullptr : s->childArmature();
}

Bone* Bone::childBone(std::string_view boneName) const {
    const Armature* child = childArmature();
    return child == nullptr ? nullptr : child->getBone(boneName);
}

}  // namespace tavorin::platform::animation
