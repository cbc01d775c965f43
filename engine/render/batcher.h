#pragma once

#include "render/program.h"
#include "render/quad.h"
#include "render/texture.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Gathers quads for as long as their material stays the same, and draws them in one call. Whoever changes
/// the target or the stencil state flushes it first.
class Batcher {
public:
    using Projection = std::array<float, 16>;

    Batcher();

    void setProjection(const Projection& projection);

    void add(const Material& material, const Quad& quad)
    {
        if (material != material_ || quads_.size() == capacity || quads_.empty())
            startBatch(material);
        quads_.push_back(quad);
        tinted_ = tinted_ || !isUntinted(quad);
    }

    /// Filled as a fan from its first vertex.
    void addPolygon(const Material& material, std::span<const Vertex> vertices);
    void flush();

    /// The draw calls made since this was last asked.
    int takeDrawCalls() { return std::exchange(drawCalls_, 0); }

private:
    /// As many quads as 16-bit indices reach.
    static constexpr std::size_t capacity = 0x10000 / 4;

    static bool isUntinted(const Quad& quad)
    {
        return std::ranges::all_of(quad,
                                   [](const Vertex& corner) { return corner.colour == colours::white; });
    }

    void startBatch(const Material& material);
    void useProgram();

    GlObject vertexBuffer_{GlObject::Kind::Buffer};
    GlObject indexBuffer_{GlObject::Kind::Buffer};
    Ref<Program> plainProgram_;
    Ref<Program> pictureProgram_;
    Ref<Program> untintedPictureProgram_;
    Ref<Program> maskProgram_;
    Projection projection_{};

    std::vector<Quad> quads_;
    Material material_;
    Ref<Texture> textureInUse_;

    /// Whether a quad of the batch has a colour other than opaque white, which the picture has to be
    /// multiplied by.
    bool tinted_ = false;
    int drawCalls_ = 0;
};

} // namespace engine
