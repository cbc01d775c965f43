/*
 * Both kinds of layer draw one quad over their content size, tinted by the colour displayed at
 * that moment. The plain one picks its blend by opacity and area, while the gradient keeps the
 * blend it was given.
 */
#include "scene/colourLayer.h"

#include "render/renderer.h"

namespace engine {
namespace {

/// In square points. Below this, saving the blend is not worth a draw call of its own.
constexpr float largeArea = 300 * 300;

} // namespace

ColourLayer* ColourLayer::create(Colour colour)
{
    auto* layer = make<ColourLayer>();
    layer->setColour(colour);
    // setColour() keeps the alpha the node had, so the colour's own has to be set separately.
    layer->setOpacity(colour.a);
    return layer;
}

ColourLayer* ColourLayer::create(Colour colour, Size size)
{
    ColourLayer* layer = create(colour);
    layer->setContentSize(size);
    return layer;
}

void ColourLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    const Colour colour = displayedColour();
    const Size size = contentSize();
    // An opaque block of 200 by 200 points at a scale of 2 covers 160000 and replaces; unscaled it
    // covers 40000 and is blended.
    const bool replaces = colour.a == 255 && size.width * size.height * toWorld.areaScale() >= largeArea;
    renderer.draw({.blend = replaces ? blends::replace : blends::premultiplied},
                  makeQuad(toWorld, {{}, size}, colour.premultiplied()));
}

GradientLayer* GradientLayer::create(Colour from, Colour to, Direction direction, Size size)
{
    auto* layer = make<GradientLayer>();
    layer->from_ = from;
    layer->to_ = to;
    layer->direction_ = direction;
    layer->setContentSize(size);
    return layer;
}

void GradientLayer::draw(Renderer& renderer, const Transform& toWorld)
{
    const auto shown = [this](Colour colour) {
        const Colour tinted = colour * displayedColour();
        return blend_ == blends::premultiplied ? tinted.premultiplied() : tinted;
    };
    Quad quad = makeQuad(toWorld, {{}, contentSize()}, shown(from_));
    // All four corners start with from_. The far edge is then overwritten: both top corners for
    // Up, both right ones for Right.
    auto& [bottomLeft, bottomRight, topRight, topLeft] = quad;
    topRight.colour = shown(to_);
    (direction_ == Direction::Up ? topLeft : bottomRight).colour = topRight.colour;
    renderer.draw({.blend = blend_}, quad);
}

} // namespace engine
