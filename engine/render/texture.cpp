#include "render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <optional>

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

template <int bits>
std::uint8_t widen(unsigned channel)
{
    constexpr unsigned most = (1U << bits) - 1;
    return static_cast<std::uint8_t>((channel * 255 + most / 2) / most);
}

/// A pixel as the driver reads it back from a 16-bit texture.
Colour stored4444(Colour pixel)
{
    return {widen<4>(narrow<4>(pixel.r)), widen<4>(narrow<4>(pixel.g)), widen<4>(narrow<4>(pixel.b)),
            widen<4>(narrow<4>(pixel.a))};
}

Colour stored565(Colour pixel)
{
    return {widen<5>(narrow<5>(pixel.r)), widen<6>(narrow<6>(pixel.g)), widen<5>(narrow<5>(pixel.b)), 255};
}

Size sizeOf(int width, int height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// Each level half the size of the one above, as the driver would make it: a linear lookup at the centre of
/// each new pixel, which for an even side is the mean of two.
Image halved(const Image& level)
{
    constexpr int whole = 256;
    struct Tap {
        int near;
        int far;
        int farShare;
    };
    const auto taps = [](int from, int to) {
        std::vector<Tap> result;
        const double step = static_cast<double>(from) / to;
        for (int index = 0; index < to; ++index) {
            const double centre = std::max((index + 0.5) * step - 0.5, 0.0);
            const int near = std::min(static_cast<int>(centre), from - 1);
            result.push_back(
                {near, std::min(near + 1, from - 1), static_cast<int>((centre - near) * whole + 0.5)});
        }
        return result;
    };
    Image next = Image::blank(std::max(level.width / 2, 1), std::max(level.height / 2, 1));
    const std::vector<Tap> columns = taps(level.width, next.width);
    auto* out = reinterpret_cast<std::uint8_t*>(next.pixels.data());
    for (const Tap& row : taps(level.height, next.height)) {
        const auto* near = reinterpret_cast<const std::uint8_t*>(level.pixels.data() +
                                                                 std::ptrdiff_t{row.near} * level.width);
        const auto* far = reinterpret_cast<const std::uint8_t*>(level.pixels.data() +
                                                                std::ptrdiff_t{row.far} * level.width);
        for (const Tap& column : columns) {
            const int left = column.near * 4;
            const int right = column.far * 4;
            for (int channel = 0; channel < 4; ++channel) {
                const auto along = [&](const std::uint8_t* line) {
                    return line[left + channel] * (whole - column.farShare) +
                           line[right + channel] * column.farShare;
                };
                const int sum = along(near) * (whole - row.farShare) + along(far) * row.farShare;
                *out++ = static_cast<std::uint8_t>((sum + whole * whole / 2) / (whole * whole));
            }
        }
    }
    return next;
}

/// Level 0 as it is stored, or nothing when the driver cannot draw into the texture's format.
std::optional<Image> readBack(unsigned texture, Size size)
{
    GLint outer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer);
    const GlObject framebuffer(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    std::optional<Image> image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        image = Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
        glReadPixels(0, 0, image->width, image->height, GL_RGBA, GL_UNSIGNED_BYTE, image->pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outer));
    return image;
}

} // namespace

Texture::Texture(const Image& image, PixelFormat format, bool mipmapped)
    : size_(sizeOf(image.width, image.height)), format_(format), opaque_(image.isOpaque())
{
    setFilters();
    if (!mipmapped) {
        upload(0, image);
        return;
    }
    // Told before the first level comes, the driver makes room for all of them at once instead of moving
    // the picture into a larger store when the second comes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    upload(0, image);
    // The levels below come from level 0 as the driver keeps it, as a read-back would give it.
    if (format_ != PixelFormat::Rgba4444) {
        uploadLevelsBelow(image);
        return;
    }
    Image stored = image;
    std::ranges::transform(stored.pixels, stored.pixels.begin(), opaque_ ? stored565 : stored4444);
    uploadLevelsBelow(stored);
}

Texture::Texture(int width, int height, PixelFormat format) : size_(sizeOf(width, height)), format_(format)
{
    setFilters();
    store(0, width, height, nullptr);
}

void Texture::setFilters()
{
    setRepeating(false);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::store(int level, int width, int height, const void* pixels)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto [channels, type] = storageOf(format_, opaque_);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(channels), width, height, 0, channels, type,
                 pixels);
}

void Texture::upload(int level, const Image& image)
{
    const auto storeAs = [&](const auto& pixels) { store(level, image.width, image.height, pixels.data()); };
    if (format_ == PixelFormat::Rgba8888)
        storeAs(image.pixels);
    else if (format_ == PixelFormat::Alpha8)
        storeAs(converted<toAlpha>(image));
    else if (opaque_)
        storeAs(converted<to565>(image));
    else
        storeAs(converted<to4444>(image));
}

void Texture::uploadLevelsBelow(const Image& top)
{
    bind();
    const auto onePixel = [](const Image& level) { return level.width == 1 && level.height == 1; };
    if (!onePixel(top)) {
        Image level = halved(top);
        for (int depth = 1;; ++depth) {
            upload(depth, level);
            if (onePixel(level))
                break;
            level = halved(level);
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    mipmapped_ = true;
}

void Texture::generateMipmaps()
{
    if (mipmapped_)
        return;
    bind();
    // A software renderer builds the driver's mipmaps by drawing, with a program that it must first
    // compile for the texture's format: a tenth of a second or more each time a format is new. Halving
    // here costs one read of the pixels.
    if (const std::optional<Image> level = readBack(name(), size_)) {
        uploadLevelsBelow(*level);
        return;
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    mipmapped_ = true;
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
