/*
 * Turns a file, a texture area or a sprite frame into the single quad that a sprite draws. The
 * setters end in show(), which stores the texture, the quad's bounds and its texture coordinates
 * for draw() to read.
 */
#include "scene/sprite.h"

#include "render/renderer.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"

namespace engine {

Sprite* Sprite::create(std::string_view file)
{
    return createWithTexture(textures().load(file).get());
}

Sprite* Sprite::createWithFrameName(std::string_view name)
{
    return createWithFrame(spriteFrames().require(name));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    // A frame that lacks a texture passes this test and gives an empty sprite, not null.
    if (!frame)
        return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return texture ? createWithTexture(texture, {{}, texture->size()}) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& area)
{
    if (!texture)
        return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture, area);
    return sprite;
}

Sprite::Sprite()
{
    setAnchor({0.5F, 0.5F});
}

void Sprite::setPicture(std::string_view file)
{
    setTexture(textures().load(file).get());
}

void Sprite::setTexture(Texture* texture)
{
    if (texture)
        setTexture(texture, {{}, texture->size()});
}

void Sprite::setTexture(Texture* texture, const Rect& area)
{
    if (!texture)
        return;
    show(*texture, area, {});
    setContentSize(area.size);
    // Let go last, since the old frame may be what keeps the texture or the area alive until
    // show() has taken them.
    frame_ = nullptr;
}

void Sprite::setFrame(SpriteFrame* frame)
{
    if (!frame || !frame->texture)
        return;
    // The filter fades a frame out over half a pixel of the clear space around it. Cut off there, a moving
    // edge would shimmer.
    constexpr float fringe = 0.5F;
    // A 20 by 10 area at offset (3, 4) becomes a 21 by 11 quad at (2.5, 3.5), so the picture
    // itself does not shift.
    show(*frame->texture, frame->area.grownBy(fringe), frame->offset - Vec2{fringe, fringe});
    setContentSize(frame->untrimmedSize);
    frame_ = frame;
}

void Sprite::show(Texture& texture, const Rect& area, Vec2 corner)
{
    texture_ = &texture;
    bounds_ = {corner, area.size};
    texCoords_ = inSharesOf(area, texture.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!texture_)
        return;
    const Colour colour = displayedColour();
    Material material{texture_.get(), blend_};
    // Replacing skips the blending and looks the same only if every pixel ends up opaque. An
    // opacity of 254 already rules it out, and so does a custom program, whose output alpha is
    // unknown here.
    if (programState_ && programState_->program())
        material.programState = programState_.get();
    else if (texture_->isOpaque() && colour.a == 255 && blend_ == blends::premultiplied)
        material.blend = blends::replace;
    renderer.draw(material, makeQuad(toWorld, bounds_, vertexColour(colour, blend_), texCoords_));
}

} // namespace engine
