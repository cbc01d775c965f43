#pragma once

#include "scene/sprite.h"

namespace engine {

/// The root of a layout file: JSON that lists its children, each a picture, a colour block or an empty node.
class Layout : public Node {
public:
    /// Never null: a missing or damaged file is logged and gives a screen-sized layout without children.
    static Layout* load(std::string_view file);

    /// A missing child is logged, and a tiny empty sprite off the screen is added in its place.
    Node& child(std::string_view name);

    /// The same for a child that has to be a sprite.
    Sprite& sprite(std::string_view name);

private:
    Sprite& addStandIn(std::string_view name);

    std::string file_;
};

} // namespace engine
