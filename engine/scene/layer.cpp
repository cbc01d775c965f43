/*
 * Takes the visible size once, at construction; the anchor only turns the layer until
 * placeByAnchor() lets it place it too.
 */
#include "scene/layer.h"

#include "scene/stage.h"

namespace engine {

Layer::Layer()
{
    setContentSize(stage().visibleRect().size);
    setAnchor({0.5F, 0.5F});
    setIgnoresAnchor(true);
}

void Layer::placeByAnchor(Vec2 anchor)
{
    setAnchor(anchor);
    setIgnoresAnchor(false);
}

} // namespace engine
