#include "render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

struct Storage {
    GLenum channels;
    GLenum type;
};

Storage storageOf(PixelFormat format, bool opaque)
{
    if (format == PixelFormat::Alpha8)
        return {GL_ALPHA, GL_UNSIGNED_BYTE};
    if (format == PixelFormat::Rgba8888)
        return {GL_RGBA, GL_UNSIGNED_BYTE};
    return opaque ? Storage{GL_RGB, GL_UNSIGNED_SHORT_5_6_5} : Storage{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
}

template <int bits>
unsigned narrow(unsigned channel)
{
    return (channel * ((1U << bits) - 1) + 127) / 255;
}

std::uint16_t to565(Colour pixel)
{
    return narrow<5>(pixel.r) << 11 | narrow<6>(pixel.g) << 5 | narrow<5>(pixel.b);
}

std::uint16_t to4444(Colour pixel)
{
    return narrow<4>(pixel.r) << 12 | narrow<4>(pixel.g) << 8 | narrow<4>(pixel.b) << 4 | narrow<4>(pixel.a);
}

template <auto convert>
auto converted(const Image& image)
{
    std::vector<decltype(convert(Colour{}))> result(image.pixels.size());
    std::ranges::transform(image.pixels, result.begin(), [](Colour pixel) { return convert(pixel); });
    return result;
}

std::uint8_t toAlpha(Colour pixel)
{
    return pixel.a;
}

Size sizeOf(int width, int height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Texture::Texture(const Image& image, PixelFormat format)
    : size_(sizeOf(image.width, image.height)), format_(format), opaque_(image.isOpaque())
{
    if (format == PixelFormat::Rgba8888)
        allocate(image.pixels.data());
    else if (format == PixelFormat::Alpha8)
        allocate(converted<toAlpha>(image).data());
    else
        allocate((opaque_ ? converted<to565>(image) : converted<to4444>(image)).data());
}

Texture::Texture(int width, int height, PixelFormat format) : size_(sizeOf(width, height)), format_(format)
{
    allocate(nullptr);
}

void Texture::allocate(const void* pixels)
{
    setRepeating(false);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto [channels, type] = storageOf(format_, opaque_);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(channels), static_cast<int>(size_.width),
                 static_cast<int>(size_.height), 0, channels, type, pixels);
}

void Texture::generateMipmaps()
{
    bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void Texture::setRepeating(bool repeating)
{
    bind();
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Texture::write(int left, int top, int width, int height, const void* pixels)
{
    bind();
    const auto [channels, type] = storageOf(format_, opaque_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, channels, type, pixels);
}

void Texture::bind() const
{
    glBindTexture(GL_TEXTURE_2D, name());
}

} // namespace engine
