/*
 * Draws a batch of textured quads with a single indexed draw call. The constructor builds the
 * shader program and an index buffer that serves every frame, while drawFrame() turns pixel areas
 * into clip-space vertices, uploads them and draws. setTarget() and useTexture() should come
 * first, since the target starts as 1 x 1 and the texture as 0. drawFrame() leaves its own state
 * behind in the context, so a caller that shares the context with other drawing holds a KeptState
 * around it.
 */
#include "bareDrawing.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace bench {
namespace {

// Positions arrive already in clip space, so there is no matrix to set; `corner` is the texture
// coordinate.
constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 corner;
varying vec2 shared;
void main() {
    shared = corner;
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

constexpr const char* fragmentShader = R"(
precision mediump float;
varying vec2 shared;
uniform sampler2D picture;
void main() {
    gl_FragColor = texture2D(picture, shared);
}
)";

// Two for the position, then two for the texture coordinate.
constexpr int floatsPerVertex = 4;
// 16-bit indices reach 65,536 vertices, which at four a quad makes 16,384 quads; the last one ends
// at vertex 65,535.
constexpr std::size_t mostQuads = 0x10000 / 4;

unsigned compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        throw std::runtime_error("a bare shader does not compile");
    return shader;
}

} // namespace

BareDrawing::KeptState::KeptState()
{
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour_.data());
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    blending_ = glIsEnabled(GL_BLEND) == GL_TRUE;
    // In the order in which glBlendFuncSeparate() takes them back.
    constexpr std::array<GLenum, 4> blendParts{GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA,
                                               GL_BLEND_DST_ALPHA};
    for (std::size_t part = 0; part < blendParts.size(); ++part)
        glGetIntegerv(blendParts[part], &blend_[part]);
    // The 2D binding is read for the active unit, so that unit is noted before the switch to unit
    // 0, the one that drawFrame() uses.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &elementBuffer_);
    // Only attributes 0 and 1 are kept, the two that drawFrame() sets. One that uses more must
    // enlarge the array.
    for (std::size_t index = 0; index < attributes_.size(); ++index) {
        Attribute& attribute = attributes_[index];
        const auto read = [&](GLenum what, int& into) { glGetVertexAttribiv(index, what, &into); };
        read(GL_VERTEX_ATTRIB_ARRAY_ENABLED, attribute.enabled);
        read(GL_VERTEX_ATTRIB_ARRAY_SIZE, attribute.size);
        read(GL_VERTEX_ATTRIB_ARRAY_TYPE, attribute.type);
        read(GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, attribute.normalised);
        read(GL_VERTEX_ATTRIB_ARRAY_STRIDE, attribute.stride);
        read(GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, attribute.buffer);
        glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &attribute.offset);
    }
}

BareDrawing::KeptState::~KeptState()
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glClearColor(clearColour_[0], clearColour_[1], clearColour_[2], clearColour_[3]);
    glUseProgram(program_);
    (blending_ ? glEnable : glDisable)(GL_BLEND);
    glBlendFuncSeparate(blend_[0], blend_[1], blend_[2], blend_[3]);
    // The texture goes back on unit 0, where it was read, and only then does the former unit
    // become active again.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glActiveTexture(activeTexture_);
    for (std::size_t index = 0; index < attributes_.size(); ++index) {
        const Attribute& attribute = attributes_[index];
        // glVertexAttribPointer() ties the attribute to the buffer bound at that moment, so each
        // one's own buffer is bound first. The general binding can therefore be put back only
        // after the loop.
        glBindBuffer(GL_ARRAY_BUFFER, attribute.buffer);
        glVertexAttribPointer(index, attribute.size, attribute.type, attribute.normalised, attribute.stride,
                              attribute.offset);
        (attribute.enabled ? glEnableVertexAttribArray : glDisableVertexAttribArray)(index);
    }
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer_);
}

BareDrawing::BareDrawing()
{
    const KeptState kept;
    program_ = glCreateProgram();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentShader);
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    // Locations take effect at linking, so they are bound before it; drawFrame() relies on 0 and
    // 1.
    glBindAttribLocation(program_, 0, "position");
    glBindAttribLocation(program_, 1, "corner");
    glLinkProgram(program_);
    // An attached shader is only marked here and lives until the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);

    std::vector<std::uint16_t> order;
    for (std::size_t quad = 0; quad < mostQuads; ++quad) {
        // Corners run bottom left, bottom right, top left, top right, and the two triangles share
        // the diagonal from 1 to 2. Quad 1 gets 4, 5, 6, 6, 5, 7.
        const auto first = static_cast<std::uint16_t>(quad * 4);
        for (const int corner : {0, 1, 2, 2, 1, 3})
            order.push_back(static_cast<std::uint16_t>(first + corner));
    }
    glGenBuffers(1, &buffer_);
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(order.size() * sizeof(std::uint16_t)),
                 order.data(), GL_STATIC_DRAW);
}

// Needs the context current. The texture belongs to the caller and is left alone.
BareDrawing::~BareDrawing()
{
    glDeleteBuffers(1, &buffer_);
    glDeleteBuffers(1, &indices_);
    glDeleteProgram(program_);
}

void BareDrawing::setTarget(int width, int height)
{
    width_ = width;
    height_ = height;
}

void BareDrawing::drawFrame(std::span<const Quad> quads)
{
    // Checked before any state is touched; a larger batch would run past the index buffer.
    if (quads.size() > mostQuads)
        throw std::length_error("too many bare quads for one call");
    vertices_.clear();
    // Scales pixels to the clip range of -1 to 1. On a target 1280 wide, x = 320 becomes 320 * 2 /
    // 1280 - 1 = -0.5, and a width of 640 adds 1, so the right edge lies at 0.5.
    const float toClipX = 2.0F / static_cast<float>(width_);
    const float toClipY = 2.0F / static_cast<float>(height_);
    for (const Quad& quad : quads) {
        const float left = quad.area.origin.x * toClipX - 1;
        const float bottom = quad.area.origin.y * toClipY - 1;
        const float right = left + quad.area.size.width * toClipX;
        const float top = bottom + quad.area.size.height * toClipY;
        // The texture's v is 1 at the bottom and 0 at the top, so the first row of pixels uploaded
        // appears at the top.
        vertices_.insert(vertices_.end(),
                         {left, bottom, 0, 1, right, bottom, 1, 1, left, top, 0, 0, right, top, 1, 0});
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glEnable(GL_BLEND);
    // For premultiplied colours: the source is added as it is, not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The sampler is never set and so keeps its initial value of 0, which is this unit.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // 16 bytes a vertex, with the texture coordinate starting at byte 8.
    constexpr GLsizei stride = floatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    // OpenGL takes the offset into the bound buffer in a pointer's place.
    const auto* const texCoordOffset =
        reinterpret_cast<const void*>(2 * sizeof(float)); // NOLINT(performance-no-int-to-ptr)
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, texCoordOffset);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

unsigned makeTexture(int width, int height)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t index = 0; index < pixels.size(); index += 4) {
        // Counts pixels from 0 to 250 and starts again. In a picture 128 wide the second row
        // starts at 128, so rows differ. Halved, the shade is at most 125, which stays within the
        // alpha of 128 as premultiplied colour must.
        const auto shade = static_cast<std::uint8_t>(index / 4 % 251);
        // Premultiplied, half transparent.
        pixels[index] = static_cast<std::uint8_t>(shade / 2);
        pixels[index + 1] = 60;
        pixels[index + 2] = 90;
        pixels[index + 3] = 128;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is uploaded, and the default minifying filter wants mipmaps, without which the
    // texture would be incomplete. Clamping also lets OpenGL ES 2 take sizes that are not powers
    // of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void deleteTexture(unsigned texture)
{
    glDeleteTextures(1, &texture);
}

} // namespace bench
