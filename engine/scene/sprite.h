#pragma once

#include "render/blend.h"
#include "render/program.h"
#include "render/spriteFrame.h"
#include "scene/node.h"

namespace engine {

/// A picture, anchored at its middle. Its content size is the picture's untrimmed size.
class Sprite : public Node {
public:
    /// An empty sprite of no size.
    static Sprite* create() { return make<Sprite>(); }

    /// Null, with a logged warning, when the picture or the frame is missing.
    static Sprite* create(std::string_view file);
    static Sprite* createWithFrameName(std::string_view name);

    /// Null for null. An area, counted from the top left, may reach beyond a repeating texture.
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& area);

    Sprite();

    /// Each of these also sets the content size. Null or a missing file changes nothing.
    void setPicture(std::string_view file);
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, const Rect& area);
    void setFrame(SpriteFrame* frame);

    Texture* texture() const { return texture_.get(); }

    /// Null unless the picture came from a frame.
    SpriteFrame* frame() const { return frame_.get(); }

    void setBlend(Blend blend) { blend_ = blend; }

    /// Null draws with the engine's own program.
    ProgramState* programState() const { return programState_.get(); }
    void setProgramState(Ref<ProgramState> state) { programState_ = std::move(state); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void show(Texture& texture, const Rect& area, Vec2 corner);

    Ref<Texture> texture_;
    Rect bounds_;
    Rect texCoords_;
    Blend blend_;
    Ref<ProgramState> programState_;
    Ref<SpriteFrame> frame_;
};

} // namespace engine
