#pragma once

#include "core/colour.h"
#include "core/geometry.h"
#include "render/blend.h"

#include <array>

namespace engine {

class ProgramState;
class Texture;

struct Vertex {
    Vec2 position;
    Vec2 texCoord;

    /// As it reaches the shader; see vertexColour().
    Colour colour;
};

/// Bottom left, bottom right, top right and top left.
using Quad = std::array<Vertex, 4>;

/// How geometry is painted. What is drawn with the same material in a row takes one draw call.
struct Material {
    /// Null paints the vertices' colours alone.
    Texture* texture = nullptr;
    Blend blend;

    /// Null for the engine's own programs.
    ProgramState* programState = nullptr;

    bool operator==(const Material&) const = default;
};

/// Premultiplies a colour, unless the blend weighs it in a way of its own.
constexpr Colour vertexColour(Colour colour, Blend blend)
{
    return blend.source == BlendFactor::One ? colour.premultiplied() : colour;
}

constexpr Rect inSharesOf(const Rect& part, Size whole)
{
    return {{part.origin.x / whole.width, part.origin.y / whole.height},
            {part.size.width / whole.width, part.size.height / whole.height}};
}

/// Texture coordinates are shares of the texture, from its top left.
constexpr Quad makeQuad(const Transform& toWorld, const Rect& rect, Colour colour, const Rect& texCoords = {})
{
    const Vec2 corner = toWorld.apply(rect.origin);
    const Vec2 across = toWorld.xAxis * rect.size.width;
    const Vec2 up = toWorld.yAxis * rect.size.height;
    const Vec2 first = texCoords.origin;
    const Vec2 last = first + Vec2{texCoords.size.width, texCoords.size.height};
    return {{{corner, {first.x, last.y}, colour},
             {corner + across, last, colour},
             {corner + across + up, {last.x, first.y}, colour},
             {corner + up, first, colour}}};
}

} // namespace engine
