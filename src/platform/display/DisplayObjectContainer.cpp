/*
 * Keeps an ordered list of owning pointers together with the back link of each child. Adding links
 * the child first and dispatches afterwards, while removal dispatches first and unlinks
 * afterwards, so in both cases the event can bubble through this container. Listeners may change
 * the tree themselves, so the code following a dispatch looks positions and parents up again.
 * Bounds, hit tests and drawing walk the same list, with hit tests starting from its end.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/display/Painter.hpp"

namespace tavorin::platform::display {

namespace {

// getChildAt returns a reference, so a bad index needs a null pointer that outlives the call.
const DisplayObjectContainer::ChildPtr kNoChild;

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children still shared elsewhere must not point at a dead parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::collectDescendants(std::vector<ChildPtr>& out,
                                                const std::function<bool(const DisplayObject&)>& keep) const {
    for (const auto& child : children_) {
        // A refused object is left out, but the walk still descends into it, so its descendants
        // are judged on their own.
        if (!keep || keep(*child)) out.push_back(child);
        if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get())) inner->collectDescendants(out, keep);
    }
}

void DisplayObjectContainer::broadcast(DisplayObject& object, const std::string& type) {
    // The snapshot's shared pointers keep descendants alive if a listener removes them, and they
    // still get the event. `object` itself is not in the list, so the caller must hold it.
    std::vector<ChildPtr> subtree;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        container->collectDescendants(subtree, nullptr);
    object.dispatchEventWith(type);
    for (const auto& o : subtree) o->dispatchEventWith(type);
}

void DisplayObjectContainer::addChildAt(const ChildPtr& child, int index) {
    if (!child) {
        core::Log::trace("DisplayObjectContainer", "addChild: no child given");
        return;
    }
    // A cycle would make every walk up the parent links endless. The test also covers adding a
    // container to itself.
    if (child->isAncestorOf(*this)) {
        core::Log::trace("DisplayObjectContainer", "addChild: '" + child->name() +
                                                       "' cannot become a child of itself or of its own descendant");
        return;
    }
    if (index < 0 || index > numChildren()) {
        core::Log::trace("DisplayObjectContainer", "addChildAt: index " + std::to_string(index) + " outside 0.." +
                                                       std::to_string(numChildren()));
        return;
    }
    if (child->parent_ == this) {
        // Reordering sends no events. The list does not grow here, so the end index of an
        // insertion is one too far: 3 in a list of 3 becomes 2.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    child->removeFromParent();
    index = std::min(index, numChildren());  // "removed" listeners may have changed this list
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->dispatchEventWith("added", true);
    // An "added" listener may already have taken the child away, and then it must not be told from
    // here that it joined the stage.
    if (child->parent_ == this && stage() != nullptr) broadcast(*child, "addedToStage");
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index, dispose);
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    ChildPtr child = children_[static_cast<std::size_t>(index)];  // keeps it alive through the listeners
    child->dispatchEventWith("removed", true);
    if (stage() != nullptr) broadcast(*child, "removedFromStage");
    // Listeners may have shifted the list, so the child is searched by pointer rather than by the
    // old index. If it is already gone, parent_ is left alone, since it may point to a new
    // container by now.
    if (const auto it = std::find(children_.begin(), children_.end(), child); it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    if (dispose) child->Dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // The list closes up after each removal, so the same index is removed repeatedly: begin 1 and
    // end 3 take out index 1 three times. The size check ends the loop early if listeners have
    // shortened the list.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

const DisplayObjectContainer::ChildPtr& DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return kNoChild;
    return children_[static_cast<std::size_t>(index)];
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    const auto it = std::find_if(children_.begin(), children_.end(), [&](const ChildPtr& c) { return c->name() == name; });
    return it == children_.end() ? nullptr : *it;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto it =
        std::find_if(children_.begin(), children_.end(), [child](const ChildPtr& c) { return c.get() == child; });
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    if (from < 0 || index < 0 || index >= numChildren()) return;
    ChildPtr moving = children_[static_cast<std::size_t>(from)];
    children_.erase(children_.begin() + from);
    // The index counts positions after the removal: moving A to 2 in A, B, C gives B, C, A. With
    // one element fewer, the highest accepted index is exactly the end.
    children_.insert(children_.begin() + index, std::move(moving));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    // Anything that is not a direct child becomes -1, which swapChildrenAt ignores.
    swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) return;
    std::swap(children_[static_cast<std::size_t>(a)], children_[static_cast<std::size_t>(b)]);
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    std::stable_sort(children_.begin(), children_.end(),
                     [&less](const ChildPtr& x, const ChildPtr& y) { return less(*x, *y); });
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // An empty container still has a place: a box of zero size at its own origin, seen in the
    // target space.
    if (children_.empty()) {
        const Point origin = getTransformationMatrix(targetSpace).transformPoint({});
        return {origin.x, origin.y, 0, 0};
    }
    // Starting from the first child keeps a default box at 0,0 from stretching the result.
    Rectangle bounds = children_.front()->getBounds(targetSpace);
    for (std::size_t i = 1; i < children_.size(); ++i) bounds = bounds.unionWith(children_[i]->getBounds(targetSpace));
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTestChildren(Point local) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        // The point is in this container's space and each child expects its own, so it goes
        // through the inverse of the child's matrix.
        const auto toChild = (*it)->transformationMatrix().inverted();
        if (!toChild) continue;  // collapsed to nothing: cannot be hit
        if (DisplayObject* hit = (*it)->hitTest(toChild->transformPoint(local))) return hit;
    }
    return nullptr;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    return hitTestChildren(local);
}

void DisplayObjectContainer::renderChildren(Painter& painter) {
    for (const auto& child : children_) painter.drawChild(*child);
}

void DisplayObjectContainer::render(Painter& painter) { renderChildren(painter); }

void DisplayObjectContainer::Dispose() {
    std::vector<ChildPtr> released;
    // The list is emptied before any child is disposed, so code run by a child's Dispose cannot
    // disturb this loop. No "removed" events are sent on this path, and a second call finds
    // nothing left to release.
    released.swap(children_);
    for (const auto& child : released) {
        child->parent_ = nullptr;
        child->Dispose();
    }
    DisplayObject::Dispose();
}

}  // namespace tavorin::platform::display
