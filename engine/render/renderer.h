#pragma once

#include "core/service.h"
#include "render/batcher.h"
#include "render/convexRegion.h"
#include "render/glyphAtlas.h"
#include "render/stencilStack.h"

namespace engine {

class View;

/// Batches what the nodes draw into few draw calls, and leaves out what nobody would see. Positions are in
/// world coordinates.
class Renderer : public Service<Renderer> {
public:
    using Drawing = std::function<void()>;

    explicit Renderer(View& view);
    ~Renderer();

    /// Clears the window and maps a design space of this size onto the view's picture.
    void beginFrame(Size designSize);
    void endFrame();

    /// Draws into the window where nobody sees it, before the next frame clears it, and waits for the
    /// drawing to be done. Whatever the content meets for the first time, such as the driver's code for a
    /// combination of program, blend and texture format, or a font's glyphs, is then ready for the frames
    /// that show it. The whole warm-up is done on the way.
    void drawUnseen(Size designSize, const Drawing& content);

    /// Draws at once into a new transparent texture, a pixel for a point. Null, with a logged warning, when
    /// no such render target can be made.
    Ref<Texture> drawToTexture(int width, int height, PixelFormat format, const Drawing& content);

    void draw(const Material& material, const Quad& quad);

    /// Filled as a fan from its first vertex.
    void drawPolygon(const Material& material, std::span<const Vertex> vertices);

    /// Shows the content only where the stencil draws geometry or, inverted, only where it draws none.
    void drawClipped(const Drawing& stencil, bool inverted, const Drawing& content);

    /// Puts some drawing off until the rest of the frame, or of the render target, is done. Lower orders
    /// come first.
    void defer(float order, Drawing drawing);

    /// Whether a quad may touch the target.
    bool isInView(const Quad& quad) const;
    float pixelsPerPoint() const;

    /// Null when the font is missing or damaged, which is logged once.
    Ref<Font> font(std::string_view file);
    GlyphAtlas& glyphs() { return glyphs_; }

    /// A soft white dot, for particles.
    Texture& dot() { return *dot_; }

    /// Of the last whole frame.
    int drawCalls() const { return drawCalls_; }

private:
    using Outlines = std::vector<std::vector<Vertex>>;

    /// The drawing into one target: the window or a texture.
    struct Pass {
        unsigned framebuffer = 0;
        Rect viewport;
        Size size;
        ConvexRegion region;
        StencilStack stencils;
        std::vector<std::pair<float, Drawing>> deferred;

        /// While this is set, geometry is gathered there for a clip instead of being drawn.
        Outlines* traced = nullptr;
    };

    void enterWindowPass(Size designSize);
    void enterPass();
    void finishPass();
    void drawThroughStencil(const Outlines& outlines, bool inverted, const Drawing& content);

    View& view_;
    Batcher batcher_;
    Pass pass_;
    StringMap<Ref<Font>> fonts_;
    GlyphAtlas glyphs_;
    Ref<Texture> dot_;
    std::size_t warmUpStep_ = 0;
    int drawCalls_ = 0;
};

} // namespace engine
