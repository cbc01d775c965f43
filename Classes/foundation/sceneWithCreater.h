#pragma once

#include "scene/scene.h"

using SceneCreator = std::function<engine::Scene*()>;

/// A scene that remembers the function that built it, so that it can be built afresh.
class SceneWithCreater : public engine::Scene {
public:
    static SceneWithCreater* create(SceneCreator creator)
    {
        return engine::make<SceneWithCreater>(std::move(creator));
    }

    static SceneWithCreater* createWithPhysics(SceneCreator creator)
    {
        SceneWithCreater* scene = create(std::move(creator));
        scene->addPhysicsWorld();
        return scene;
    }

    explicit SceneWithCreater(SceneCreator function) : creator(std::move(function)) {}

    const SceneCreator creator;
};
