#include "render/texture.h"

#include <GLES2/gl2.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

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

std::uint8_t toAlpha(Colour pixel)
{
    return pixel.a;
}

Size sizeOf(int width, int height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// Each level half the size of the one above, as the driver would make it: a linear lookup at the centre of
/// each new pixel, which for an even side is the mean of two. `rows(near, far)` gives two rows of the level
/// above, asked for from the top down.
template <class Rows>
Image halved(int width, int height, Rows&& rows)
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
                {near, std::min(near + 1, from - 1), static_cast<int>(std::lround((centre - near) * whole))});
        }
        return result;
    };
    Image next = Image::blank(std::max(width / 2, 1), std::max(height / 2, 1));
    const std::vector<Tap> columns = taps(width, next.width);
    auto* out = reinterpret_cast<std::uint8_t*>(next.pixels.data());
    for (const Tap& row : taps(height, next.height)) {
        const auto [near, far] = rows(row.near, row.far);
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

Image halved(const Image& level)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(level.pixels.data());
    const auto rowAt = [&](int y) { return bytes + std::ptrdiff_t{y} * level.width * 4; };
    return halved(level.width, level.height,
                  [&](int near, int far) { return std::pair(rowAt(near), rowAt(far)); });
}

/// About this many pixels go to the driver, or come back from it, at a time, so that no second copy of a
/// whole picture is made on the way.
constexpr int bandPixels = 64 * 1024;

int rowsPerBand(int width)
{
    return std::max(bandPixels / std::max(width, 1), 2);
}

/// The rows of a picture that the driver already has, whose whole pages can go back to the system. The
/// picture must not be read there again: those pages read as zeros from then on.
class ConsumedRows {
public:
    explicit ConsumedRows(const Image& image) : from_(pageAbove(image.pixels.data())) {}

    /// Everything before `end`.
    void letGoBefore(const Colour* end)
    {
        const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) / pageSize() * pageSize();
        if (to > from_)
            madvise(reinterpret_cast<void*>(from_), to - from_, MADV_DONTNEED);
        from_ = std::max(from_, to);
    }

private:
    static std::uintptr_t pageSize() { return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)); }
    static std::uintptr_t pageAbove(const Colour* at)
    {
        return (reinterpret_cast<std::uintptr_t>(at) + pageSize() - 1) / pageSize() * pageSize();
    }

    std::uintptr_t from_;
};

/// Level 0 as the driver stores it, read back a band of rows at a time. Nothing can be read when the driver
/// cannot draw into the texture's format.
class StoredRows {
public:
    StoredRows(unsigned texture, Size size)
        : width_(static_cast<int>(size.width)), height_(static_cast<int>(size.height))
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &outer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        readable_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    StoredRows(const StoredRows&) = delete;
    StoredRows& operator=(const StoredRows&) = delete;
    ~StoredRows() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(outer_)); }

    bool readable() const { return readable_; }

    /// Two rows of one band, the second at or below the first. They stay valid until the next call.
    std::pair<const std::uint8_t*, const std::uint8_t*> operator()(int near, int far)
    {
        if (near < top_ || far >= top_ + count_) {
            top_ = near;
            count_ = std::min(rowsPerBand(width_), height_ - near);
            band_.resize(static_cast<std::size_t>(width_) * count_);
            glReadPixels(0, top_, width_, count_, GL_RGBA, GL_UNSIGNED_BYTE, band_.data());
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(band_.data());
        const auto rowAt = [&](int y) { return bytes + std::ptrdiff_t{y - top_} * width_ * 4; };
        return {rowAt(near), rowAt(far)};
    }

private:
    const GlObject framebuffer_{GlObject::Kind::Framebuffer};
    GLint outer_ = 0;
    bool readable_ = false;
    int width_;
    int height_;
    int top_ = 0;
    int count_ = 0;
    std::vector<Colour> band_;
};

/// Level 1, from level 0 as the driver stores it; nothing when that cannot be read.
std::optional<Image> halvedFromStore(unsigned texture, Size size)
{
    StoredRows stored(texture, size);
    if (!stored.readable())
        return std::nullopt;
    return halved(static_cast<int>(size.width), static_cast<int>(size.height), stored);
}

} // namespace

Texture::Texture(Image image, PixelFormat format, bool mipmapped)
    : size_(sizeOf(image.width, image.height)), format_(format), opaque_(image.isOpaque())
{
    setFilters();
    // Told before the first level comes, the driver makes room for all of them at once instead of moving
    // the picture into a larger store when the second comes.
    if (mipmapped)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    upload(0, image, true);
    // The driver has its own copy now, and the levels below come from that copy as it is stored.
    image = {};
    if (mipmapped)
        buildLevelsBelow();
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

void Texture::upload(int level, Image& image, bool consumed)
{
    store(level, image.width, image.height, nullptr);
    const Storage storage = storageOf(format_, opaque_);
    const int rows = rowsPerBand(image.width);
    ConsumedRows gone(image);
    const auto writeBands = [&](auto convert) {
        std::vector<decltype(convert(Colour{}))> band;
        for (int top = 0; top < image.height; top += rows) {
            const int count = std::min(rows, image.height - top);
            const Colour* first = image.pixels.data() + std::ptrdiff_t{top} * image.width;
            const Colour* end = first + std::ptrdiff_t{count} * image.width;
            const void* pixels = first;
            if constexpr (!std::is_same_v<decltype(convert(Colour{})), Colour>) {
                band.resize(static_cast<std::size_t>(count) * image.width);
                std::transform(first, end, band.begin(), convert);
                pixels = band.data();
            }
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, image.width, count, storage.channels, storage.type,
                            pixels);
            if (consumed)
                gone.letGoBefore(end);
        }
    };
    if (format_ == PixelFormat::Rgba8888)
        writeBands([](Colour pixel) { return pixel; });
    else if (format_ == PixelFormat::Alpha8)
        writeBands(toAlpha);
    else if (opaque_)
        writeBands(to565);
    else
        writeBands(to4444);
}

void Texture::buildLevelsBelow()
{
    bind();
    if (size_.width > 1 || size_.height > 1) {
        std::optional<Image> level = halvedFromStore(name(), size_);
        if (!level)
            glGenerateMipmap(GL_TEXTURE_2D);
        for (int depth = 1; level; ++depth) {
            upload(depth, *level);
            level = level->width > 1 || level->height > 1 ? std::optional(halved(*level)) : std::nullopt;
        }
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    mipmapped_ = true;
}

void Texture::generateMipmaps()
{
    // A software renderer builds the driver's mipmaps by drawing, with a program that it must first
    // compile for the texture's format: a tenth of a second or more each time a format is new. Halving
    // here costs one read of the pixels.
    if (!mipmapped_)
        buildLevelsBelow();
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
