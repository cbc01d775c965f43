#include "render/image.h"

#include "core/files.h"
#include "core/log.h"
#include "render/jpegDecoder.h"
#include "render/pngDecoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

/// The kinds of picture that are read: the library's decoders for the other kinds would be handed pictures
/// whose size nobody has checked.
enum class Format { Png, Jpeg };

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

/// The most that deflate makes of a byte: two bits can copy 258 bytes.
constexpr std::size_t largestInflation = 1032;

std::optional<Format> formatOf(std::string_view bytes)
{
    if (bytes.starts_with(pngSignature))
        return Format::Png;
    if (bytes.starts_with("\xFF\xD8"))
        return Format::Jpeg;
    return std::nullopt;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::uint32_t number = 0;
    for (std::size_t byte = at; byte < at + length; ++byte)
        number = number << 8 | static_cast<std::uint8_t>(bytes[byte]);
    return number;
}

struct Extent {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The size that the first chunk gives, which the decoder goes by.
std::optional<Extent> pngExtent(std::string_view bytes)
{
    constexpr std::size_t header = 8 + 4 + 4;
    if (bytes.size() < header + 8 || bytes.substr(header - 4, 4) != "IHDR")
        return std::nullopt;
    return Extent{bigEndian(bytes, header, 4), bigEndian(bytes, header + 4, 4)};
}

/// Reads the kind of PNG that the baked pictures are, eight bits a channel with alpha and no interlacing,
/// with a faster inflater than the general decoder's. Any other kind, or a damaged file, gives nothing and is
/// left to the general decoder, which also names what is wrong.
std::optional<Image> decodePlainPng(std::string_view bytes)
{
    const auto number = [&bytes](std::size_t at) { return bigEndian(bytes, at, 4); };
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::string compressed;
    // The general decoder calls a second header or palette, a type of other bytes than letters, or image data
    // that another chunk splits, damage.
    const auto isLetter = [](char byte) {
        return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    };
    bool headed = false;
    bool paletted = false;
    enum class ImageData { Ahead, Running, Behind } imageData = ImageData::Ahead;
    bool ended = false;
    for (std::size_t at = pngSignature.size(); !ended;) {
        if (bytes.size() - at < 12)
            return std::nullopt;
        const std::uint32_t length = number(at);
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        if (libdeflate_crc32(0, bytes.data() + at + 4, length + 4) != number(at + 8 + length) ||
            !std::ranges::all_of(type, isLetter))
            return std::nullopt;
        if (type != "IDAT" && imageData == ImageData::Running)
            imageData = ImageData::Behind;
        if (type == "IHDR") {
            // Eight bits, RGBA, the only compression and filtering, no interlacing.
            if (headed || length != 13 || data.substr(8) != std::string_view("\x08\x06\x00\x00\x00", 5))
                return std::nullopt;
            headed = true;
            width = number(at + 8);
            height = number(at + 12);
        } else if (type == "IDAT") {
            if (imageData == ImageData::Behind)
                return std::nullopt;
            imageData = ImageData::Running;
            compressed += data;
        } else if (type == "PLTE") {
            if (paletted)
                return std::nullopt;
            paletted = true;
        } else if (type == "IEND") {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            return std::nullopt; // A critical chunk that these pictures never have.
        }
        at += 12 + length;
    }
    if (width == 0 || height == 0 || !Image::takes(width, height))
        return std::nullopt;
    // The rows inflate into a picture made whole at once. Data too short to be inflated to it is left to the
    // general decoder, which takes rows up as they come, so that a header which claims far more than the data
    // holds does not cost the whole picture.
    const std::size_t stride = std::size_t{width} * 4;
    const std::size_t inflated = (stride + 1) * height;
    if (inflated / largestInflation > compressed.size())
        return std::nullopt;

    // The rows inflate into the image's own pixels, each behind its filter byte, and are moved up by those
    // bytes as they are unfiltered; the room for the filter bytes is given back at the end.
    Image image{static_cast<int>(width), static_cast<int>(height),
                std::vector<Colour>(std::size_t{width} * height + (height + 3) / 4)};
    auto* const base = reinterpret_cast<std::uint8_t*>(image.pixels.data());
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), base,
                                                inflated, nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;

    const auto premultiply = [&](std::uint8_t* row) {
        auto* pixel = reinterpret_cast<Colour*>(row);
        std::transform(pixel, pixel + width, pixel, [](Colour colour) { return colour.premultiplied(); });
    };
    const std::vector<std::uint8_t> none(stride);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* in = base + y * (stride + 1);
        std::uint8_t* out = base + y * stride;
        const std::uint8_t* up = y == 0 ? none.data() : out - stride;
        const std::uint8_t filter = *in++;
        const auto unfilter = [&](auto predict) {
            for (std::size_t x = 0; x < 4; ++x)
                out[x] = static_cast<std::uint8_t>(in[x] + predict(0, up[x], 0));
            for (std::size_t x = 4; x < stride; ++x)
                out[x] = static_cast<std::uint8_t>(in[x] + predict(out[x - 4], up[x], up[x - 4]));
        };
        switch (filter) {
        case 0:
            std::memmove(out, in, stride);
            break;
        case 1:
            unfilter([](int left, int, int) { return left; });
            break;
        case 2:
            unfilter([](int, int above, int) { return above; });
            break;
        case 3:
            unfilter([](int left, int above, int) { return (left + above) / 2; });
            break;
        case 4:
            unfilter([](int left, int above, int corner) {
                const int towardsLeft = std::abs(above - corner);
                const int towardsAbove = std::abs(left - corner);
                const int towardsCorner = std::abs(left + above - 2 * corner);
                if (towardsLeft <= towardsAbove && towardsLeft <= towardsCorner)
                    return left;
                return towardsAbove <= towardsCorner ? above : corner;
            });
            break;
        default:
            return std::nullopt;
        }
        // A row is premultiplied once the row below no longer needs it.
        if (y > 0)
            premultiply(out - stride);
    }
    premultiply(base + (height - 1) * stride);
    image.pixels.resize(std::size_t{width} * height);
    return image;
}

} // namespace

std::optional<Image> Image::load(std::string_view file)
{
    const std::optional<std::string> bytes = files().read(file);
    return bytes ? decode(*bytes, file) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view file)
{
    const std::optional<Format> format = formatOf(bytes);
    if (!format) {
        log::warning("The picture {} is neither a PNG nor a JPEG", file);
        return std::nullopt;
    }
    if (*format == Format::Jpeg)
        return decodeJpeg(bytes, file);

    // Named from the header alone, before the decoders, which would only say that they stopped.
    const std::optional<Extent> extent = pngExtent(bytes);
    if (!extent) {
        log::warning("The picture {} is damaged: its header is incomplete", file);
        return std::nullopt;
    }
    if (!takes(extent->width, extent->height)) {
        log::warning("The picture {} is too large: {} x {}", file, extent->width, extent->height);
        return std::nullopt;
    }
    if (std::optional<Image> image = decodePlainPng(bytes))
        return image;

    return decodePng(bytes, file);
}

void growPixels(std::vector<Colour>& pixels, std::size_t size, std::size_t whole)
{
    if (size > pixels.capacity()) {
        std::size_t room = whole;
        while (room / 2 >= size)
            room /= 2;
        pixels.reserve(room);
    }
    pixels.resize(size);
}

Image Image::blank(int width, int height)
{
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, Colour{0, 0, 0, 0})};
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Colour pixel) { return pixel.a == 255; });
}

void Image::turnUpsideDown()
{
    const auto row = [this](std::ptrdiff_t y) { return pixels.begin() + y * width; };
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

} // namespace engine
