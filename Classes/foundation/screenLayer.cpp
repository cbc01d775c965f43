/*
 * Connects touches to actions for the screens. Buttons and touch barriers are listeners on nodes,
 * and each asks its condition anew at every touch, so a screen can switch them off by changing its
 * state.
 */
#include "foundation/screenLayer.h"

#include "foundation/commonFuncs.h"
#include "scene/stage.h"

using namespace engine;

Scene* sceneWith(Node* layer, Scene* scene)
{
    scene->addChild(layer);
    return scene;
}

void addButton(Node& node, std::function<bool()> isLive, std::function<void()> action)
{
    // Holds the node by reference, so the listener must not outlive it.
    auto began = [&node, isLive = std::move(isLive), action = std::move(action)](const Touch& touch) {
        if (!isLive() || !CommonFuncs::touchWithinNode(touch, node))
            return false;
        action();
        return true;
    };
    node.addTouchListener({.began = std::move(began)});
}

void swallowTouches(Node& node, std::function<bool()> isUp)
{
    node.addTouchListener({.began = [isUp = std::move(isUp)](const Touch&) { return isUp(); }});
}

void ScreenLayer::onPress(Node& button, std::function<void()> action)
{
    const auto isLive = [this] { return !leaving; };
    addButton(button, isLive, std::move(action));
}

void ScreenLayer::leaveFor(const SceneCreator& createScene)
{
    // Set before the next scene is built, so further presses do nothing.
    leaving = true;
    stage().replaceScene(createScene());
}
