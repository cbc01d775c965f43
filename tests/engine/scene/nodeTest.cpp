/*
 * Checks where nodes are drawn, how long they live, what they hand down to children and how scenes
 * replace one another. A headless host stands in for the window and is created before any node.
 * Destruction and scene changes are deferred, so a test first looks at the state right after the
 * call and again after the host has stepped.
 */
#include "scene/layer.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

struct Mortal : Node {
    explicit Mortal(bool& flag) : dead(flag) {}
    ~Mortal() override { dead = true; }
    bool& dead;
};

struct Visitor : Node {
    void onEnter() override { ++entries; }
    int entries = 0;
};

} // namespace

TEST(Node, TurnsClockwiseAboutItsAnchorWhileALayerIsPlacedByItsCorner)
{
    support::HeadlessHost host;
    Layer* layer = make<Layer>();
    layer->setPosition({10, 20});
    Node* node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchor({1, 0});
    node->setPosition({300, 400});
    node->setScale(2);
    node->setRotation(90);
    layer->addChild(node);

    // The anchor lies at (100, 0), so this point is (-100, 50) from it. Doubled that is (-200,
    // 100), a clockwise quarter turn makes it (100, 200), and adding (300, 400) and the layer's
    // (10, 20) gives (410, 620).
    const Vec2 corner = node->toWorld({0, 50});
    EXPECT_NEAR(corner.x, 410, 0.01);
    EXPECT_NEAR(corner.y, 620, 0.01);
    EXPECT_NEAR((node->toLocal(corner) - Vec2{0, 50}).length(), 0, 0.01);
    EXPECT_EQ(layer->contentSize(), (Size{2208, 1242}));
}

TEST(Node, LivesUntilTheFrameEndsAndIsUnlinkedFromADyingParent)
{
    support::HeadlessHost host;
    Scene& scene = host.show();
    bool dead = false;
    Node* parent = make<Mortal>(dead);
    // This reference keeps the child alive past its parent's death, so that its cleared parent
    // link can be looked at.
    const Ref<Node> child = Node::create();
    parent->addChild(child.get());
    scene.addChild(parent);
    host.step();

    parent->removeFromParent();
    EXPECT_FALSE(dead);
    EXPECT_FALSE(child->isOnStage());
    host.step();
    EXPECT_TRUE(dead);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(Node, HandsColourDownOnlyWhenAskedAndNeverOpacity)
{
    support::HeadlessHost host;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setColour({100, 50, 0});
    parent->setOpacity(128);
    EXPECT_EQ(child->displayedColour(), colours::white);
    parent->setCascadesColour(true);
    EXPECT_EQ(child->displayedColour(), (Colour{100, 50, 0, 255}));
}

TEST(Stage, ChangesScenesAfterTheCallerReturnsAndStopsTheSceneBelowAPushedOne)
{
    support::HeadlessHost host;
    Scene& first = host.show();
    auto* visitor = make<Visitor>();
    first.addChild(visitor);
    EXPECT_EQ(first.children().at(1), visitor) << "child 0 is the camera";
    int ticks = 0;
    visitor->schedule("tick", 0, [&] { ++ticks; });
    first.scheduleOnce("leave", 0, [&] {
        stage().pushScene(Scene::create());
        EXPECT_EQ(stage().runningScene(), &first);
    });

    host.run(1);
    EXPECT_NE(stage().runningScene(), &first);
    // The tick and the push fall in the same frame; the rest of the second belongs to the pushed
    // scene.
    EXPECT_EQ(ticks, 1);

    stage().popScene();
    host.step();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(visitor->entries, 2);
}
