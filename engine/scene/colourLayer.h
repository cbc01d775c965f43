#pragma once

#include "render/blend.h"
#include "scene/layer.h"

namespace engine {

/// A block of one colour, which is the node's tint and opacity.
class ColourLayer : public Layer {
public:
    /// As large as the screen, unless a size is given.
    static ColourLayer* create(Colour colour);
    static ColourLayer* create(Colour colour, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

/// A block whose colour runs from one edge to the opposite one.
class GradientLayer : public Layer {
public:
    enum class Direction { Up, Right };

    static GradientLayer* create(Colour from, Colour to, Direction direction, Size size);

    /// With anything but the default, the colours reach the blend as they are, not premultiplied.
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Colour from_;
    Colour to_;
    Direction direction_ = Direction::Up;
    Blend blend_;
};

} // namespace engine
