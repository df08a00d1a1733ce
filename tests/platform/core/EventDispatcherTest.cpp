/*
 * Pins down how an EventDispatcher delivers events: which listeners run, what a listener may
 * change while a dispatch is under way, and how bubbling climbs a chain of parents. The
 * dispatchers are Node objects whose parent link is a plain pointer, enough to build a chain by
 * hand. Listeners are lambdas that record into locals by reference, and a dispatch has run them by
 * the time it returns, so the expectations follow directly. The closing test turns to
 * Subscriptions, which ties listeners to a scope and must cope with its source being destroyed
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscriptions.hpp"

using namespace tavorin::platform::core;

namespace {

// A dispatcher with a parent, to exercise bubbling without the display tree.
class Node : public EventDispatcher {
public:
    // The parent is not owned and has to outlive bubbling dispatches from below, so the tests
    // declare a root before its leaf.
    explicit Node(Node* parent = nullptr) : parent_(parent) {}
    void setParent(Node* p) { parent_ = p; }

protected:
    // Null ends the chain, so a Node without a parent is the last stop of a bubbling event.
    EventDispatcher* bubbleParent() const override { return parent_; }

private:
    Node* parent_;
};

}  // namespace

TEST(EventDispatcherTest, DeliversPayloadToListenersOfTheTypeOnly) {
    Node node;
    std::vector<std::string> seen;
    // The type asked for must match the one dispatched: the payload below is wrapped in
    // std::string, so the pointer can be dereferenced without a check.
    node.addEventListener("stage_finish", [&](Event& e) { seen.push_back(*e.dataAs<std::string>()); });
    node.addEventListener("other", [&](Event&) { seen.push_back("wrong"); });
    node.dispatchEventWith("stage_finish", false, std::string("Retry"));
    EXPECT_EQ(seen, std::vector<std::string>{"Retry"});
}

TEST(EventDispatcherTest, SnapshotIgnoresListenersAddedAndSkipsListenersRemovedDuringDispatch) {
    Node node;
    std::vector<int> calls;
    // Captured by reference because the first listener is registered before this id exists; it
    // reads the value assigned further down.
    ListenerId second = 0;
    node.addEventListener("t", [&](Event&) {
        calls.push_back(1);
        node.removeEventListener(second);
        node.addEventListener("t", [&](Event&) { calls.push_back(3); });
    });
    second = node.addEventListener("t", [&](Event&) { calls.push_back(2); });
    // The snapshot holds listeners 1 and 2. Listener 1 removes 2, which is then skipped, and adds
    // 3, which is not in the snapshot, so the record is {1}.
    node.dispatchEventWith("t");
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // Now the list is 1 and 3. Listener 1 removes the same id again, which must be harmless, and
    // adds another 3 that has to wait for a later dispatch.
    node.dispatchEventWith("t");
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(EventDispatcherTest, ListenerMayRemoveItselfWhileRunning) {
    Node node;
    int calls = 0;
    ListenerId self = 0;
    // The id is known once addEventListener returns, hence the capture of self by reference.
    self = node.addEventListener("t", [&](Event&) {
        ++calls;
        node.removeEventListener(self);
    });
    node.dispatchEventWith("t");
    node.dispatchEventWith("t");
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcherTest, DispatcherDestroyedByItsOwnListenerIsNotTouchedAgain) {
    auto node = std::make_unique<Node>();
    int later = 0;
    node->addEventListener("t", [&](Event&) { node.reset(); });
    node->addEventListener("t", [&](Event&) { ++later; });
    // The call goes through a raw pointer because the first listener empties the unique_ptr in the
    // middle of the dispatch. The second listener must then be dropped along with its dispatcher.
    Node* raw = node.get();
    raw->dispatchEventWith("t");
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcherTest, RemovesAllListenersOfOneOwner) {
    Node node;
    int a = 0, b = 0;
    // Owners are told apart by address; the values of these integers play no part.
    int ownerA = 0, ownerB = 0;
    node.addEventListener("t", [&](Event&) { ++a; }, &ownerA);
    node.addEventListener("u", [&](Event&) { ++a; }, &ownerA);
    node.addEventListener("t", [&](Event&) { ++b; }, &ownerB);
    node.removeEventListeners(&ownerA);
    node.dispatchEventWith("t");
    node.dispatchEventWith("u");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Type "t" still has the listener of ownerB, while "u" had a single listener and is now
    // reported as having none.
    EXPECT_TRUE(node.hasEventListener("t"));
    EXPECT_FALSE(node.hasEventListener("u"));
}

TEST(EventDispatcherTest, BubblesToParentsWithTargetAndCurrentTarget) {
    Node root, mid(&root), leaf(&mid);
    std::vector<EventDispatcher*> current;
    for (Node* n : {&root, &mid, &leaf})
        n->addEventListener("touch", [&](Event& e) {
            // The target stays the leaf all the way up; currentTarget is what moves from node to
            // node.
            EXPECT_EQ(e.target(), &leaf);
            current.push_back(e.currentTarget());
        });
    leaf.dispatchEventWith("touch", true);
    EXPECT_EQ(current, (std::vector<EventDispatcher*>{&leaf, &mid, &root}));

    current.clear();
    leaf.dispatchEventWith("touch", false);
    EXPECT_EQ(current, (std::vector<EventDispatcher*>{&leaf}));
}

TEST(EventDispatcherTest, StopPropagationFinishesCurrentNodeStopImmediateDoesNot) {
    Node root, leaf(&root);
    std::vector<std::string> calls;
    leaf.addEventListener("t", [&](Event& e) {
        calls.push_back("leaf1");
        // The rest of the leaf's own listeners still run, so "leaf2" is recorded and "root" is
        // not.
        e.stopPropagation();
    });
    leaf.addEventListener("t", [&](Event&) { calls.push_back("leaf2"); });
    root.addEventListener("t", [&](Event&) { calls.push_back("root"); });
    leaf.dispatchEventWith("t", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaf1", "leaf2"}));

    Node other;
    calls.clear();
    other.addEventListener("t", [&](Event& e) {
        calls.push_back("first");
        e.stopImmediatePropagation();
    });
    other.addEventListener("t", [&](Event&) { calls.push_back("second"); });
    other.dispatchEventWith("t");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(EventDispatcherTest, BubblingChainIsFixedBeforeListenersRun) {
    Node root, mid(&root), leaf(&mid);
    int rootCalls = 0;
    // Detaching the leaf here comes too late to matter: the path leaf, mid, root was collected
    // before this listener ran, so root still gets its call.
    leaf.addEventListener("t", [&](Event&) { leaf.setParent(nullptr); });
    root.addEventListener("t", [&](Event&) { ++rootCalls; });
    leaf.dispatchEventWith("t", true);
    EXPECT_EQ(rootCalls, 1);
}

TEST(EventDispatcherTest, PreventDefaultIsReported) {
    Node node;
    node.addEventListener("keyDown", [](Event& e) { e.preventDefault(); });
    // The return value is false once a listener has prevented the default; "keyUp" has no listener
    // and yields true.
    EXPECT_FALSE(node.dispatchEventWith("keyDown"));
    EXPECT_TRUE(node.dispatchEventWith("keyUp"));
}

TEST(SubscriptionsTest, ClearsListenersAndSurvivesADeadSource) {
    auto source = std::make_unique<Node>();
    int calls = 0;
    {
        Subscriptions subs;
        subs.listen(*source, "t", [&](Event&) { ++calls; });
        source->dispatchEventWith("t");
    }
    source->dispatchEventWith("t");
    EXPECT_EQ(calls, 1);

    Subscriptions subs;
    subs.listen(*source, "t", [&](Event&) { ++calls; });
    // The reverse order of the block above: here the source goes first, and the subscription has
    // to notice that.
    source.reset();
    subs.clear();  // must not touch the freed source
    EXPECT_TRUE(subs.empty());
}
