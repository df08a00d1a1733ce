#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace tavorin::platform::display {

// A display object with children, drawn and hit-tested in order: the last child is on top.
// Listeners run while children are added or removed, so every operation re-checks the list
// after dispatching instead of trusting indices it took before.
class DisplayObjectContainer : public DisplayObject {
public:
    using ChildPtr = std::shared_ptr<DisplayObject>;

    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Returns the child as given, so `auto image = sprite.addChild(std::make_shared<Image>(t));`.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, numChildren());
        return child;
    }
    // An index outside 0..numChildren(), a null child or one that would make a cycle is
    // refused with a log line. A child of another container moves here.
    void addChildAt(const ChildPtr& child, int index);
    // The removed child, or nullptr when it was not a child of this container.
    ChildPtr removeChild(const DisplayObject* child, bool dispose = false);
    ChildPtr removeChildAt(int index, bool dispose = false);
    // Removes children from `begin` to `end` inclusive; end -1 means the last one.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    const ChildPtr& getChildAt(int index) const;
    // The first direct child of that name, or nullptr.
    ChildPtr getChildByName(const std::string& name) const;
    // -1 when it is not a direct child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // Stable: children that compare equal keep their order.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // True for this container itself and any object below it.
    bool contains(const DisplayObject* object) const { return object != nullptr && isAncestorOf(*object); }
    const std::vector<ChildPtr>& children() const { return children_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;
    void Dispose() override;

protected:
    // The children's hit test, top-most first, without this container's own checks.
    DisplayObject* hitTestChildren(Point local);
    void renderChildren(Painter& painter);
    // Every object below this one, parents before their children, that `keep` accepts
    // (all of them when it is empty).
    void collectDescendants(std::vector<ChildPtr>& out, const std::function<bool(const DisplayObject&)>& keep) const;

private:
    // Dispatches `type` to `object` and to every object below it, over a snapshot taken first.
    static void broadcast(DisplayObject& object, const std::string& type);

    std::vector<ChildPtr> children_;
};

}  // namespace tavorin::platform::display
