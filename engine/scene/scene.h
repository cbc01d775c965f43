#pragma once

#include "physics/physicsWorld.h"
#include "scene/node.h"

namespace engine {

/// The root of one screen. Child 0 is its camera, an empty node that stands for the fixed view.
class Scene : public Node {
public:
    static Scene* create() { return make<Scene>(); }

    Scene();

    /// Null until addPhysicsWorld().
    PhysicsWorld* physicsWorld() const { return physicsWorld_.get(); }
    void addPhysicsWorld() { physicsWorld_ = makeRef<PhysicsWorld>(); }

private:
    Ref<PhysicsWorld> physicsWorld_;
};

} // namespace engine
