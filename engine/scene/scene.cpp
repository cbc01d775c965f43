/*
 * Sizes a scene to the visible area and adds its camera first.
 */
#include "scene/scene.h"

#include "scene/stage.h"

namespace engine {

Scene::Scene()
{
    setContentSize(stage().visibleRect().size);
    addChild(Node::create());
}

} // namespace engine
