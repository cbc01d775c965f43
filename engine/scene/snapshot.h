#pragma once

#include "scene/sprite.h"

namespace engine {

/// Draws a node at once, where its parent's coordinates put it, into a transparent render target of this
/// size with a stencil buffer. Returns an upright sprite of the result, empty if no target can be made.
Sprite* snapshot(Node& node, int width, int height, PixelFormat format);

} // namespace engine
