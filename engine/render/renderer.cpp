/*
 * Sends geometry to the batcher after dropping quads that cannot be seen and cutting the rest to
 * the clips in effect. A target's state lives in pass_; drawing into another target swaps it out,
 * and enterPass() puts the matching OpenGL state into force. Batched geometry has to be flushed
 * before such a swap, or it would land in the wrong target. While pass_.traced is set, draw() and
 * drawPolygon() collect outlines for drawClipped() instead of painting.
 */
#include "render/renderer.h"

#include "core/log.h"
#include "core/numbers.h"
#include "render/view.h"
#include "render/warmUp.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace engine {
namespace {

// Opacity falls smoothly from the middle to the rim: 16 pixels out, depth is 0.5 and 0.25 * (3 -
// 1) gives half. The corners lie beyond the radius and are clamped to 0.
Image makeDot()
{
    constexpr int side = 64;
    constexpr float radius = side / 2.0F;
    Image dot = Image::blank(side, side);
    for (int i = 0; i < side * side; ++i) {
        const auto [row, column] = std::div(i, side);
        const Vec2 centre{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F};
        const float depth = std::clamp(1 - (centre - Vec2{radius, radius}).length() / radius, 0.0F, 1.0F);
        dot.pixels[i] =
            colours::white.withAlpha(toByte(255 * depth * depth * (3 - 2 * depth))).premultiplied();
    }
    return dot;
}

/// Whether blending the quad in would change no pixel.
bool isTransparent(const Material& material, const Quad& quad)
{
    // A program state may lead to paint whatever the vertices' colours are, and other blends may
    // change the target even at zero alpha, so those quads are kept.
    return quad[0].colour.a == 0 && quad[1].colour.a == 0 && quad[2].colour.a == 0 && quad[3].colour.a == 0 &&
           !material.programState &&
           (material.blend == blends::premultiplied || material.blend == blends::straight ||
            material.blend == blends::additive);
}

void clear(float alpha)
{
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer(View& view) : view_(view), dot_(makeRef<Texture>(makeDot(), PixelFormat::Rgba8888)) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size designSize)
{
    enterWindowPass(designSize);
    warmUp(batcher_, warmUpStep_++);
    batcher_.takeDrawCalls();
    clear(1);
}

void Renderer::endFrame()
{
    finishPass();
    drawCalls_ = batcher_.takeDrawCalls();
}

void Renderer::drawUnseen(Size designSize, const Drawing& content)
{
    // What is batched so far belongs to the outer pass and needs its target and projection. The
    // new pass starts without its clips.
    batcher_.flush();
    Pass outer = std::exchange(pass_, {});
    enterWindowPass(designSize);
    while (warmUpStep_ <= warmUpSteps())
        warmUp(batcher_, warmUpStep_++);
    clear(1);
    content();
    finishPass();
    batcher_.takeDrawCalls();
    glFinish();
    pass_ = std::move(outer);
    enterPass();
}

Ref<Texture> Renderer::drawToTexture(int width, int height, PixelFormat format, const Drawing& content)
{
    const auto refuse = [&] {
        log::warning("No render target of {} x {} can be made", width, height);
        return nullptr;
    };
    if (std::min(width, height) < 1 || std::max(width, height) > Image::longestSide)
        return refuse();

    batcher_.flush();
    const auto texture = makeRef<Texture>(width, height, format);
    const GlObject framebuffer(GlObject::Kind::Framebuffer);
    const GlObject stencil(GlObject::Kind::Renderbuffer);
    const Size size = texture->size();
    Pass outer =
        std::exchange(pass_, {.framebuffer = framebuffer.name(), .viewport = {{}, size}, .size = size});
    enterPass();

    // Not every card takes a stencil buffer without a depth buffer.
    glBindRenderbuffer(GL_RENDERBUFFER, stencil.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT})
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, stencil.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name(), 0);

    const bool usable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (usable) {
        clear(0);
        content();
        finishPass();
        // A software renderer holds on to the pictures of a pass until it reuses the pass's memory, and
        // gives passes that come faster than it draws memory of their own: after a burst of these, what
        // they drew from would stay held until the next burst. Waiting lets each reuse the same memory.
        glFinish();
    }
    pass_ = std::move(outer);
    enterPass();
    return usable ? texture : refuse();
}

void Renderer::draw(const Material& material, const Quad& quad)
{
    // Comes before the visibility tests: a transparent or distant quad still shapes a clip, and
    // drawClipped() takes an empty list to mean that there is no shape.
    if (pass_.traced)
        pass_.traced->emplace_back(quad.begin(), quad.end());
    else if (isTransparent(material, quad) || !isInView(quad))
        return;
    else if (pass_.region.edgeCount() == 0)
        batcher_.add(material, quad);
    else
        batcher_.addPolygon(material, pass_.region.cut(quad));
}

void Renderer::drawPolygon(const Material& material, std::span<const Vertex> vertices)
{
    if (pass_.traced) {
        pass_.traced->emplace_back(vertices.begin(), vertices.end());
    } else if (pass_.region.edgeCount() == 0) {
        batcher_.addPolygon(material, vertices);
    } else {
        // The fan as a whole need not be convex.
        for (std::size_t i = 2; i < vertices.size(); ++i)
            batcher_.addPolygon(material,
                                pass_.region.cut(std::array{vertices[0], vertices[i - 1], vertices[i]}));
    }
}

// A lone outline that the region accepts clips by cutting geometry, which spares the flushes of a
// stencil clip. Several outlines, a refused one or an inverted clip go through the stencil buffer.
// Without an outline, an inverted clip shows all the content and a plain one nothing.
void Renderer::drawClipped(const Drawing& stencil, bool inverted, const Drawing& content)
{
    Outlines outlines;
    Outlines* const outer = std::exchange(pass_.traced, &outlines);
    stencil();
    pass_.traced = outer;

    const std::size_t edgeCount = pass_.region.edgeCount();
    if (outlines.empty()) {
        if (inverted)
            content();
    } else if (!inverted && outlines.size() == 1 && pass_.region.narrowTo(outlines.front())) {
        content();
        pass_.region.widenTo(edgeCount);
    } else {
        drawThroughStencil(outlines, inverted, content);
    }
}

void Renderer::drawThroughStencil(const Outlines& outlines, bool inverted, const Drawing& content)
{
    const auto addShape = [&] {
        for (const auto& outline : outlines)
            batcher_.addPolygon({}, outline);
    };
    // A ninth nested clip is refused, and its content is then left out rather than shown
    // unclipped.
    if (pass_.stencils.push(batcher_, addShape, inverted)) {
        content();
        pass_.stencils.pop(batcher_);
    }
}

void Renderer::defer(float order, Drawing drawing)
{
    // A trace needs the outline before it ends. Otherwise the drawing runs in finishPass(), when
    // the clips around this call are over, and what it refers to has to live until then.
    if (pass_.traced)
        drawing();
    else
        pass_.deferred.emplace_back(order, std::move(drawing));
}

bool Renderer::isInView(const Quad& quad) const
{
    // Rejects a quad whose corners all lie on or beyond one side of the target. A slanted quad
    // just outside a corner may still pass, which loses nothing.
    const Vec2 a = quad[0].position;
    const Vec2 b = quad[1].position;
    const Vec2 c = quad[2].position;
    const Vec2 d = quad[3].position;
    const auto [width, height] = pass_.size;
    return (a.x > 0 || b.x > 0 || c.x > 0 || d.x > 0) && (a.y > 0 || b.y > 0 || c.y > 0 || d.y > 0) &&
           (a.x < width || b.x < width || c.x < width || d.x < width) &&
           (a.y < height || b.y < height || c.y < height || d.y < height);
}

float Renderer::pixelsPerPoint() const
{
    // The geometric mean of both scales: 1280 x 720 pixels for 640 x 360 points give the root of
    // 4, which is 2.
    const Size pixels = pass_.viewport.size;
    return std::sqrt(pixels.width * pixels.height / (pass_.size.width * pass_.size.height));
}

Ref<Font> Renderer::font(std::string_view file)
{
    // Looked up first, because the arguments of emplace() would load the file again. A null result
    // is stored too.
    const auto found = fonts_.find(file);
    return found != fonts_.end() ? found->second : fonts_.emplace(file, Font::load(file)).first->second;
}

void Renderer::enterWindowPass(Size designSize)
{
    pass_.viewport = view_.viewport();
    pass_.size = designSize;
    glyphs_.fitTo(pass_.viewport.size);
    enterPass();
}

void Renderer::enterPass()
{
    const auto& [origin, pixels] = pass_.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, pass_.framebuffer);
    glViewport(toInt(origin.x), toInt(origin.y), toInt(pixels.width), toInt(pixels.height));
    pass_.stencils.apply();

    // Textures keep their top row first, so a render target is drawn upside down.
    const auto [width, height] = pass_.size;
    // In a target 100 high, y = 100 goes to the first row of a texture but to the top of the
    // window's viewport.
    const glm::mat4 projection = pass_.framebuffer == 0 ? glm::ortho(0.0F, width, 0.0F, height)
                                                        : glm::ortho(0.0F, width, height, 0.0F);
    batcher_.setProjection(std::bit_cast<Batcher::Projection>(projection));
}

void Renderer::finishPass()
{
    while (!pass_.deferred.empty()) {
        // Taken out first, as a drawing may defer another and change the list under the loop. Such
        // a latecomer waits for the next round, even with a lower order.
        auto deferred = std::exchange(pass_.deferred, {});
        std::ranges::stable_sort(deferred, {}, &std::pair<float, Drawing>::first);
        for (const auto& [order, drawing] : deferred)
            drawing();
    }
    batcher_.flush();
}

} // namespace engine
