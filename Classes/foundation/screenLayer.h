#pragma once

#include "foundation/sceneWithCreater.h"
#include "scene/layer.h"

/// Makes a layer and runs its `init`, which may be virtual and may hand the layer to others.
template <class T, class... Args>
T* createLayer(Args&&... args)
{
    T* layer = engine::make<T>();
    layer->init(std::forward<Args>(args)...);
    return layer;
}

/// Puts a screen's one layer into its scene.
engine::Scene* sceneWith(engine::Node* layer, engine::Scene* scene = engine::Scene::create());

/// Makes a node a button: while `isLive`, a touch that begins inside it is swallowed and runs `action`.
void addButton(engine::Node& node, std::function<bool()> isLive, std::function<void()> action);

/// While `isUp`, no touch gets past the node, wherever it begins.
void swallowTouches(
    engine::Node& node, std::function<bool()> isUp = [] { return true; });

/// The layer of a screen whose buttons all go dead once it is being left.
class ScreenLayer : public engine::Layer {
protected:
    void onPress(engine::Node& button, std::function<void()> action);
    void leaveFor(const SceneCreator& createScene);

    bool leaving = false;
};
