/*
 * Draws one armature by turning the bone and slot poses its animation computes into the
 * transforms, colours and drawing order of display objects in one container. In advanceTime the
 * animation moves the pose, syncDisplays carries the changes to the displays, the child armatures
 * advance, and listeners hear the events last. Each slot's written_ record holds what was last put
 * on its display, and the sync compares against it. The constructor shows nothing yet; finishBuild
 * does the first full sync.
 */
#include "platform/animation/Armature.hpp"

#include <cmath>
#include <numbers>

namespace tavorin::platform::animation {

namespace {

bool sameMatrix(const display::Matrix& p, const display::Matrix& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

// A display object's fields for a matrix: any affine transform is a scale, then a skew of the
// y axis, then a rotation, then a translation.
void place(display::DisplayObject& object, const display::Matrix& m) {
    const float angleX = std::atan2(-m.c, m.d);
    const float angleY = std::atan2(m.b, m.a);
    float skew = angleX - angleY;
    // The difference of two angles can leave the half-turn range: 3 - (-3) = 6 becomes about
    // -0.28. A flip with a = 1 and d = -1 ends as a skew of pi, because the scales come from hypot
    // and are never negative.
    constexpr auto pi = std::numbers::pi_v<float>;
    if (skew > pi) skew -= 2 * pi;
    if (skew <= -pi) skew += 2 * pi;
    object.setPosition(m.tx, m.ty);
    object.setScaleX(std::hypot(m.a, m.b));
    object.setScaleY(std::hypot(m.c, m.d));
    object.setRotation(angleY);
    object.setSkewX(std::fabs(skew) < 1e-6f ? 0 : skew);
    object.setSkewY(0);
}

// ChildPlay has no event type: advanceTime acts on it itself, and dispatchAll skips the null.
const char* eventType(AnimationEvent::Kind kind) {
    switch (kind) {
        case AnimationEvent::Kind::Complete: return Armature::kComplete;
        case AnimationEvent::Kind::LoopComplete: return Armature::kLoopComplete;
        case AnimationEvent::Kind::FrameEvent: return Armature::kFrameEvent;
        case AnimationEvent::Kind::ChildPlay: break;
    }
    return nullptr;
}

}  // namespace

Armature::Armature(std::shared_ptr<const SkeletonData> skeleton, const ArmatureData& data, Armature* parent)
    : skeleton_(std::move(skeleton)), data_(&data), parent_(parent), pose_(data), animation_(data, pose_) {
    display_->setName(data.name);
    for (std::size_t i = 0; i < data.bones.size(); ++i) bones_.push_back(std::make_unique<Bone>(*this, i));
    for (std::size_t i = 0; i < data.slots.size(); ++i) slots_.push_back(std::make_unique<Slot>(*this, i));
    // A jump made between two advances shows at once through this callback. It captures this, so
    // the armature must stay at its address.
    animation_.setOnJump([this] { syncDisplays(false); });
}

Armature::~Armature() { Dispose(); }

void Armature::finishBuild() {
    if (!data_->defaultAnimation.empty()) animation_.gotoAndPlay(data_->defaultAnimation);
    // Needed even after the jump above, since an armature without a default animation has had no
    // sync yet.
    syncDisplays(true);
}

Bone* Armature::getBone(std::string_view boneName) const {
    for (const auto& b : bones_)
        if (!b->removed_ && b->name() == boneName) return b.get();
    return nullptr;
}

std::vector<Bone*> Armature::bones() const {
    std::vector<Bone*> out;
    for (const auto& b : bones_)
        if (!b->removed_) out.push_back(b.get());
    return out;
}

Slot* Armature::getSlot(std::string_view slotName) const {
    for (const auto& s : slots_)
        if (!s->bone().removed_ && s->name() == slotName) return s.get();
    return nullptr;
}

// Bones are only marked, never erased, so indices into the pose and pointers already handed out
// stay valid. A bone of another armature is ignored.
void Armature::removeBone(Bone& bone) {
    if (&bone.armature() != this) return;
    // Parents come first, so one pass marks the whole subtree.
    bone.removed_ = true;
    for (const auto& b : bones_) {
        const Bone* p = b->parent();
        if (p != nullptr && p->removed_) b->removed_ = true;
    }
    for (const auto& s : slots_)
        if (s->bone().removed_) show(*s, nullptr);
}

void Armature::invalidUpdate() {
    if (disposed_) return;
    pose_.updateWorld();
    syncDisplays(true);
}

void Armature::advanceTime(double seconds) {
    if (disposed_) return;
    std::vector<AnimationEvent> events;
    animation_.advance(seconds, events);
    // Children are started before the loop that advances them, so a newly started child animation
    // already moves by this step.
    for (const auto& e : events) {
        if (e.kind != AnimationEvent::Kind::ChildPlay) continue;
        if (Armature* child = slots_[static_cast<std::size_t>(e.slot)]->childArmature())
            child->animation().gotoAndPlay(e.name);
    }
    pose_.updateWorld();  // offsets may have moved while nothing played
    syncDisplays(false);
    auto alive = aliveToken();
    // The armature's own advance applied its time scale itself; children need it passed down. With
    // 0.1 s and a scale of 2 they get 0.2 s, which their own scales then multiply.
    const double childStep = seconds * animation_.timeScale();
    for (const auto& s : slots_)
        for (const auto& child : s->children_) {
            if (child) child->advanceTime(childStep);
            if (alive.expired() || disposed_) return;  // a listener of a child ended this armature
        }
    dispatchAll(events);
}

void Armature::dispatchAll(const std::vector<AnimationEvent>& events) {
    // A listener may dispose or even destroy this armature. The token is tested first because
    // disposed_ can't be read once the object is gone; the event list belongs to the caller and
    // outlives it.
    auto alive = aliveToken();
    for (const auto& e : events) {
        const char* type = eventType(e.kind);
        if (type == nullptr) continue;
        dispatchEventWith(type, false, e);
        if (alive.expired() || disposed_) return;
    }
}

void Armature::syncDisplays(bool forceTransforms) {
    for (const auto& s : slots_)
        if (!s->bone().removed_) syncSlot(*s, forceTransforms);
}

// Writes only what differs from the last write, so a change game code makes to the display's alpha
// or colour lasts until the pose's value changes or another display is shown.
void Armature::syncSlot(Slot& slot, bool forceTransforms) {
    if (disposed_ || slot.bone().removed_) return;
    auto shown = slot.display();
    const bool fresh = shown != slot.written_.display;
    if (fresh) show(slot, shown);
    if (!shown) return;
    const int i = slot.displayIndex();
    const auto& displays = data_->slots[slot.index_].displays;
    const Transform offset = i < static_cast<int>(displays.size()) ? displays[static_cast<std::size_t>(i)].offset : Transform{};
    // The display's own offset applies first, then the bone's world transform.
    const display::Matrix m = offset.matrix().then(pose_.bone(slot.bone().index()).world);
    Slot::Written& w = slot.written_;
    if (fresh || forceTransforms || !sameMatrix(m, w.matrix)) {
        place(*shown, m);
        w.matrix = m;
    }
    const SkeletonPose::Slot& pose = pose_.slot(slot.index_);
    if (fresh || pose.alpha != w.alpha) shown->setAlpha(w.alpha = pose.alpha);
    if (fresh || pose.color != w.color) shown->setColor(w.color = pose.color);
    if (fresh) shown->setVisible(slot.bone().visible());
}

void Armature::show(Slot& slot, const std::shared_ptr<display::DisplayObject>& shown) {
    auto& former = slot.written_.display;
    // Game code may have moved the display to another container; then it is left there.
    if (former && former->parent() == display_.get()) display_->removeChild(former.get());
    former = shown;
    if (!shown) return;
    // In drawing order: just above the nearest lower slot on show, else just below the
    // nearest higher one; children that game code added stay where they are.
    auto placed = [&](std::size_t j) {
        const auto& d = slots_[j]->written_.display;
        return d && d->parent() == display_.get() ? display_->getChildIndex(d.get()) : -1;
    };
    int at = -1;
    // With slot 0 at child index 0 and slot 1 empty, slot 2 goes in at 1. If no lower slot is on
    // show, it takes the index of the nearest higher one and pushes that up.
    for (std::size_t j = slot.index_; j-- > 0 && at < 0;)
        if (const int k = placed(j); k >= 0) at = k + 1;
    for (std::size_t j = slot.index_ + 1; j < slots_.size() && at < 0; ++j) at = placed(j);
    display_->addChildAt(shown, at < 0 ? display_->numChildren() : at);
}

void Armature::Dispose() {
    if (disposed_) return;
    // Set before the teardown, so a repeated call, such as the destructor's, returns at once and a
    // running advanceTime stops after the current listener.
    disposed_ = true;
    animation_.stop();
    removeAllEventListeners();
    for (const auto& s : slots_)
        for (const auto& child : s->children_)
            if (child) child->Dispose();
    display_->removeFromParent();
    display_->Dispose();
}

}  // namespace tavorin::platform::animation
