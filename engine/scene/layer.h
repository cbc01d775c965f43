#pragma once

#include "scene/node.h"

namespace engine {

/// A node as large as the screen, placed by its bottom left corner and turned about its middle.
class Layer : public Node {
public:
    Layer();

    /// Sets the anchor and places the layer by it from now on.
    void placeByAnchor(Vec2 anchor);
};

} // namespace engine
