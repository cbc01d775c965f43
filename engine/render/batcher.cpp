#include "render/batcher.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace engine {
namespace {

Ref<Program> makeProgram(std::string_view name, std::string_view colour)
{
    return Program::create(name, fmt::format(R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_colour;

void main()
{{
    gl_FragColor = {};
}})",
                                             colour));
}

void uploadQuadIndices(std::size_t quads)
{
    constexpr GLushort corners[] = {0, 1, 2, 0, 2, 3};
    std::vector<GLushort> indices(quads * std::size(corners));
    GLushort* next = indices.data();
    for (std::size_t quad = 0; quad < quads; ++quad) {
        for (const GLushort corner : corners)
            *next++ = static_cast<GLushort>(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
}

void describeAttribute(Program::Attribute attribute, int count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // OpenGL takes the offset into the bound buffer in a pointer's place.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

GLenum toGl(BlendFactor factor)
{
    constexpr GLenum factors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  GL_ONE_MINUS_DST_ALPHA};
    return factors[static_cast<int>(factor)];
}

void applyBlend(Blend blend)
{
    if (blend == blends::replace) {
        glDisable(GL_BLEND);
        return;
    }
    // Weighing alpha by itself would leave see-through patches in an opaque render target or window.
    const BlendFactor alphaSource =
        blend.source == BlendFactor::SourceAlpha ? BlendFactor::One : blend.source;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), toGl(alphaSource),
                        toGl(blend.destination));
}

} // namespace

Batcher::Batcher()
    : plainProgram_(makeProgram("plain", "v_colour")),
      // The bias keeps mipmapped pictures sharp at the sizes that plain filtering copes with.
      pictureProgram_(makeProgram("picture", "v_colour * texture2D(u_texture, v_texCoord, -0.7)")),
      // Most pictures are drawn untinted, and a software renderer fills them faster without the colour.
      untintedPictureProgram_(makeProgram("untinted picture", "texture2D(u_texture, v_texCoord, -0.7)")),
      maskProgram_(makeProgram("mask", "v_colour * texture2D(u_texture, v_texCoord).a"))
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    uploadQuadIndices(capacity);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    describeAttribute(Program::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Program::TexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describeAttribute(Program::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
}

void Batcher::setProjection(const Projection& projection)
{
    flush();
    projection_ = projection;
}

void Batcher::addPolygon(const Material& material, std::span<const Vertex> vertices)
{
    // A quad is two triangles of the fan; an odd one at the end repeats a vertex.
    for (std::size_t i = 1; i + 1 < vertices.size(); i += 2)
        add(material,
            {vertices[0], vertices[i], vertices[i + 1], vertices[std::min(i + 2, vertices.size() - 1)]});
}

void Batcher::flush()
{
    if (quads_.empty())
        return;
    useProgram();
    if (material_.texture)
        material_.texture->bind();
    applyBlend(material_.blend);

    // Fresh storage each time, so that the driver never waits for the batch before.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(quads_).size_bytes()), quads_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    quads_.clear();
    textureInUse_ = nullptr;
    tinted_ = false;
}

void Batcher::startBatch(const Material& material)
{
    flush();
    material_ = material;
    textureInUse_ = material.texture;
}

void Batcher::useProgram()
{
    if (material_.programState) {
        material_.programState->program()->use(projection_);
        material_.programState->uploadUniforms();
    } else if (!material_.texture) {
        plainProgram_->use(projection_);
    } else if (material_.texture->format() == PixelFormat::Alpha8) {
        maskProgram_->use(projection_);
    } else {
        (tinted_ ? pictureProgram_ : untintedPictureProgram_)->use(projection_);
    }
}

} // namespace engine
