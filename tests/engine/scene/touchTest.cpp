/*
 * Checks who hears a touch, in what order, and how a touch ends when its listener is covered,
 * paused or removed. Nodes made by the fixture write their name and a sign into one string: + for
 * began, ~ for moved, - for ended and x for cancelled. The tests then compare that string with the
 * expected order of events.
 */
#include "support/headlessHost.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Touches : testing::Test {
    /// Adds a node that writes its name and what it hears into `heard`.
    Node& listener(const std::string& name, int zOrder, bool swallows, Node* parent = nullptr)
    {
        const auto note = [this, name](const char* what) {
            return [this, line = name + what](const Touch&) {
                heard += line;
                return true;
            };
        };
        Node* node = Node::create();
        node->addTouchListener({swallows, note("+ "), note("~ "), note("- "), note("x ")});
        (parent ? parent : &scene)->addChild(node, zOrder);
        return *node;
    }

    // Declared before the host and so destroyed after it: a listener called while the host is torn
    // down still has a string to write to.
    std::string heard;
    support::HeadlessHost host;
    Scene& scene = host.show();
};

} // namespace

TEST_F(Touches, GoFromTheTopDownUntilSwallowedAndThenToThoseWhoFollowAllFingers)
{
    Node* all = Node::create();
    all->addMultiTouchListener({.began = [&](std::span<const Touch>) { heard += "all+ "; }});
    scene.addChild(all, 9);
    Node& parent = listener("parent", 0, false);
    listener("behind", -1, false, &parent);
    listener("front", 0, false, &parent).setVisible(false);
    listener("paused", 5, true).setPaused(true);
    listener("later", 0, false);

    host.press({1, 1});
    // At equal z order the node added later is on top, and a child with negative z order lies
    // beneath its parent. An invisible node still hears touches; the paused one does not, or it
    // would have swallowed this one. The listener for all fingers comes last in spite of its z
    // order of 9.
    EXPECT_EQ(heard, "later+ front+ parent+ behind+ all+ ");

    heard.clear();
    listener("cover", 0, true, &parent);
    host.press({1, 1}, 1);
    EXPECT_EQ(heard, "later+ cover+ ");
}

TEST_F(Touches, AFingerThatIsDownAlwaysGetsItsEndOrItsCancel)
{
    Node& held = listener("a", 0, true);
    host.press({1, 1});
    Node& cover = listener("cover", 1, true);
    host.drag({1, 1});
    // The drag before this one stays on the spot and is not reported, hence a single ~ below.
    host.drag({2, 1});
    host.release({2, 1});
    EXPECT_EQ(std::exchange(heard, ""), "a+ a~ a- ");

    cover.removeFromParent();
    host.press({1, 1});
    held.setPaused(true);
    host.drag({2, 1});
    host.release({2, 1});
    EXPECT_EQ(std::exchange(heard, ""), "a+ ax ");

    held.setPaused(false);
    host.press({1, 1});
    host.show();
    host.release({1, 1});
    EXPECT_EQ(heard, "a+ ax ");
}

TEST_F(Touches, AHandlerMayDestroyItsOwnNode)
{
    listener("below", 0, true);
    Node* node = Node::create();
    node->addTouchListener({.began = [node](const Touch&) {
        node->removeFromParent();
        return true;
    }});
    scene.addChild(node);
    host.tap({1, 1});
    // The handler claimed the touch before its node went, so the touch does not fall through to
    // the node below.
    EXPECT_EQ(heard, "");
    host.tap({1, 1});
    EXPECT_EQ(heard, "below+ below- ");
}
