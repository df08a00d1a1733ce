/*
 * Checks the geometry of display objects and the child lists and events of containers. The
 * transform tests place quads under sprites and compare bounds and mapped points with values
 * worked out by hand or by a second route through the tree. The container tests change small trees
 * and observe child order, parent pointers, log lines and dispatched events. Parents share
 * ownership of their children, while a child's link back to its parent must be cleared when either
 * side lets go.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "DisplayTestSupport.hpp"
#include "platform/core/ManualTimeSource.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

using namespace tavorin::platform;
using namespace tavorin::platform::display;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Compares with a tolerance because float sines and cosines of a quarter turn don't come out as
// exactly 1 and 0.
void expectRect(const Rectangle& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

}  // namespace

TEST(DisplayObjectTransform, PivotScaleAndRotationGiveTheBoundsInTheParent) {
    Sprite parent;
    auto quad = parent.addChild(std::make_shared<Quad>(100, 50));
    // The pivot is in the quad's own unscaled units, so (50, 25) is the centre of 100 x 50.
    // Position then places the pivot, not the top left corner.
    quad->setPivotX(50);
    quad->setPivotY(25);
    quad->setScale(2);
    quad->setRotation(kPi / 2);
    quad->setPosition(200, 100);
    // Turned a quarter about its centre: 200 x 100 becomes 100 wide, 200 high, centred on (200, 100).
    expectRect(quad->getBounds(&parent), 150, 0, 100, 200);
    // Width and height are measured in the parent after rotation: the scaled 200 x 100 quad
    // reports 100 x 200.
    EXPECT_NEAR(quad->width(), 100, 1e-3);
    EXPECT_NEAR(quad->height(), 200, 1e-3);
    // In its own space none of its transforms apply, so the plain 100 x 50 remains.
    expectRect(quad->getBounds(quad.get()), 0, 0, 100, 50);

    // Skew tilts the y axis: the bottom edge slides left by its height's sine.
    Quad skewed(10, 10);
    skewed.setSkewX(kPi / 4);
    // The y axis turns but keeps its length, so the corner (0, 10) lands at about (-7.07, 7.07).
    // The bounds run from x -7.07 to 10, about 17.07 wide and 7.07 high.
    expectRect(skewed.getBounds(nullptr), -10 * std::sin(kPi / 4), 0, 10 + 10 * std::sin(kPi / 4), 10 * std::cos(kPi / 4));
}

TEST(DisplayObjectTransform, NestedPointsMapToStageAndBack) {
    Sprite root;
    auto outer = root.addChild(std::make_shared<Sprite>());
    outer->setPosition(100, 100);
    outer->setScale(2);
    auto inner = outer->addChild(std::make_shared<Quad>(10, 10));
    inner->setX(10);
    // For x, 5 + 10 = 15, doubled to 30, plus 100 gives 130; for y, 5 doubled plus 100 gives 110.
    // There is no stage here, so global means the space of the topmost parent.
    const Point global = inner->localToGlobal({5, 5});
    EXPECT_NEAR(global.x, 130, 1e-4);
    EXPECT_NEAR(global.y, 110, 1e-4);

    // A chain with every kind of transform maps there and back for any point.
    auto middle = outer->addChild(std::make_shared<Sprite>());
    middle->setRotation(0.7f);
    middle->setPivotX(13);
    middle->setScaleY(-1.5f);
    middle->setSkewY(0.2f);
    auto leaf = middle->addChild(std::make_shared<Quad>(20, 20));
    leaf->setPosition(-4, 9);
    leaf->setRotation(-2.1f);
    leaf->setScaleX(0.3f);
    // Two of the points lie outside the 20 x 20 leaf, as mapping isn't limited to an object's
    // area. The tolerance is wider here because rounding errors add up along the chain and grow
    // when the small scale is undone.
    for (const Point p : {Point{0, 0}, Point{17, -3}, Point{-250, 400}}) {
        const Point back = leaf->globalToLocal(leaf->localToGlobal(p));
        EXPECT_NEAR(back.x, p.x, 1e-2);
        EXPECT_NEAR(back.y, p.y, 1e-2);
    }
    // Between siblings' subtrees: inner's origin seen from leaf, and back.
    const Matrix toLeaf = inner->getTransformationMatrix(leaf.get());
    const Point inLeaf = toLeaf.transformPoint({3, 4});
    const Point viaStage = leaf->globalToLocal(inner->localToGlobal({3, 4}));
    EXPECT_NEAR(inLeaf.x, viaStage.x, 1e-3);
    EXPECT_NEAR(inLeaf.y, viaStage.y, 1e-3);
}

TEST(DisplayObjectTransform, WidthAndHeightSettersScaleAndContainerBoundsUniteChildren) {
    Quad quad(100, 50);
    // Setting a size changes the scale and not the quad itself: 50 / 100 = 0.5 across and 100 / 50
    // = 2 down.
    quad.setWidth(50);
    quad.setHeight(100);
    EXPECT_FLOAT_EQ(quad.scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(quad.scaleY(), 2.0f);
    quad.setScaleX(-1);  // mirrored stays mirrored
    quad.setWidth(200);
    EXPECT_FLOAT_EQ(quad.scaleX(), -2.0f);
    // At scale 0 the measured width is 0 and can't be divided by, so the natural width is used: 25
    // / 100 = 0.25.
    quad.setScaleX(0);  // collapsed: measured at scale 1
    quad.setWidth(25);
    EXPECT_FLOAT_EQ(quad.scaleX(), 0.25f);

    Sprite container;
    container.setPosition(7, 8);
    expectRect(container.getBounds(nullptr), 7, 8, 0, 0);  // empty: where it stands
    container.addChild(std::make_shared<Quad>(10, 10))->setPosition(-5, 0);
    container.addChild(std::make_shared<Quad>(10, 30))->setPosition(20, 10);
    // The children span x -5 to 30 and y 0 to 40. The container's own position doesn't show,
    // because these are bounds in its own space.
    expectRect(container.getBounds(&container), -5, 0, 35, 40);
    // The width in the parent is 35, so 70 / 35 = 2. For a container too the setter works through
    // the scale, and the children keep their sizes.
    container.setWidth(70);
    EXPECT_FLOAT_EQ(container.scaleX(), 2.0f);
}

TEST(DisplayObjectContainerTest, ChildOperationsKeepOrderAndRefuseCycles) {
    support::LogCapture log;
    Sprite root;
    auto make = [](const std::string& name, float x) {
        auto q = std::make_shared<Quad>(1, 1);
        q->setName(name);
        q->setX(x);
        return q;
    };
    auto a = root.addChild(make("a", 2));
    auto b = root.addChild(make("b", 1));
    auto c = make("c", 1);
    root.addChildAt(c, 0);
    auto order = [&] {
        std::string s;
        for (const auto& child : root.children()) s += child->name();
        return s;
    };
    EXPECT_EQ(order(), "cab");
    // The index counts in the list as it is after the move: c leaves the front and ends up last at
    // 2.
    root.setChildIndex(c.get(), 2);
    EXPECT_EQ(order(), "abc");
    root.swapChildren(a.get(), c.get());
    EXPECT_EQ(order(), "cba");
    root.sortChildren([](const DisplayObject& x, const DisplayObject& y) { return x.x() < y.x(); });
    EXPECT_EQ(order(), "cba");  // c and b tie on x and keep their order
    EXPECT_EQ(root.getChildByName("b"), b);
    EXPECT_EQ(root.getChildByName("zz"), nullptr);
    EXPECT_EQ(root.getChildIndex(a.get()), 2);
    // An index past the end gives null, just as an unknown name does.
    EXPECT_EQ(root.getChildAt(7), nullptr);
    EXPECT_TRUE(root.contains(a.get()));
    EXPECT_TRUE(root.contains(&root));

    auto inner = root.addChild(std::make_shared<Sprite>());
    root.addChildAt(a, 99);
    // Tries to put root under its own grandchild, which would close a cycle. The shared pointer
    // has a deleter that does nothing, because root lives on the stack and must not be freed
    // through it.
    inner->addChild(std::make_shared<Sprite>())->addChild(std::shared_ptr<DisplayObject>(&root, [](DisplayObject*) {}));
    EXPECT_EQ(log.count("addChildAt: index 99"), 1);
    EXPECT_EQ(log.count("cannot become a child of itself"), 1);
    EXPECT_EQ(root.parent(), nullptr);

    // Adding a child that already has a parent takes it out of the old list, so it never appears
    // in two containers.
    inner->addChild(b);  // moves
    EXPECT_EQ(b->parent(), inner.get());
    EXPECT_EQ(order(), "ca");  // the inner sprite has no name
}

TEST(DisplayObjectContainerTest, AddAndRemoveEventsReachTheSubtreeOnTheStage) {
    core::ManualTimeSource clock;
    Stage stage(clock, 800, 400);
    std::vector<std::string> seen;
    auto panel = std::make_shared<Sprite>();
    auto icon = panel->addChild(std::make_shared<Quad>(5, 5));
    // The casts give both pointers one type, which the braced list needs. The icon joined the
    // panel before any listener existed, so no "icon:added" is expected.
    for (auto* o : {static_cast<DisplayObject*>(panel.get()), static_cast<DisplayObject*>(icon.get())}) {
        const std::string who = o == panel.get() ? "panel" : "icon";
        for (const char* type : {"added", "addedToStage", "removed", "removedFromStage"})
            o->addEventListener(type, [&seen, who, type](core::Event& e) {
                // Keeps an event only at the object it was sent to; without this the panel would
                // also record events that bubble up from the icon.
                if (e.target() == e.currentTarget()) seen.push_back(who + ":" + type);
            });
    }
    std::vector<std::string> bubbled;
    // The stage hears "added" only through bubbling, with the panel as the target.
    stage.addEventListener("added", [&](core::Event& e) { bubbled.push_back(e.target() == panel.get() ? "panel" : "?"); });

    stage.addChild(panel);
    // "added" goes to the object that was added, and "addedToStage" to its whole subtree, parent
    // first. Removal below follows the same pattern.
    EXPECT_EQ(seen, (std::vector<std::string>{"panel:added", "panel:addedToStage", "icon:addedToStage"}));
    EXPECT_EQ(bubbled, std::vector<std::string>{"panel"});
    seen.clear();
    panel->removeFromParent();
    EXPECT_EQ(seen, (std::vector<std::string>{"panel:removed", "panel:removedFromStage", "icon:removedFromStage"}));
    EXPECT_EQ(panel->stage(), nullptr);
    seen.clear();
    Sprite offStage;
    offStage.addChild(panel);
    EXPECT_EQ(seen, std::vector<std::string>{"panel:added"});  // no stage, no addedToStage
}

TEST(DisplayObjectContainerTest, RemovingTheLastReferenceAndDisposingAreSafe) {
    Sprite root;
    // Watches the quad without owning it: the token expires when the object is destroyed.
    std::weak_ptr<core::EventDispatcher*> alive;
    {
        auto child = std::make_shared<Quad>(1, 1);
        alive = child->aliveToken();
        root.addChild(child);
    }
    root.getChildAt(0)->removeFromParent();  // the parent held the only reference
    EXPECT_TRUE(alive.expired());

    auto a = std::make_shared<Sprite>();
    auto kept = a->addChild(std::make_shared<Quad>(1, 1));
    int calls = 0;
    kept->addEventListener("x", [&](core::Event&) { ++calls; });
    root.addChild(a);
    // An end index of -1 reaches to the last child. The local pointers keep both objects alive
    // after disposal, so the checks below can still use them.
    root.removeChildren(0, -1, true);  // disposes: listeners gone, children released
    kept->dispatchEventWith("x");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(a->numChildren(), 0);

    auto shared = std::make_shared<Quad>(1, 1);
    {
        // The sprite dies while the quad lives on, so its destructor has to clear the child's
        // parent pointer.
        Sprite shortLived;
        shortLived.addChild(shared);
    }
    EXPECT_EQ(shared->parent(), nullptr);  // no pointer to a dead parent
}
