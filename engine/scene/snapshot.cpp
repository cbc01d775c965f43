/*
 * Renders a node into a texture and wraps that in a new sprite.
 */
#include "scene/snapshot.h"

#include "render/renderer.h"

namespace engine {

Sprite* snapshot(Node& node, int width, int height, PixelFormat format)
{
    Renderer& renderer = Renderer::instance();
    const auto texture = renderer.drawToTexture(width, height, format, [&] { node.render(renderer, {}); });
    Sprite* sprite = Sprite::create();
    // A null texture changes nothing here, leaving the sprite empty.
    sprite->setTexture(texture.get());
    return sprite;
}

} // namespace engine
