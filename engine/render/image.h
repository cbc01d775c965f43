#pragma once

#include "core/colour.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top, with premultiplied alpha.
struct Image {
    /// Larger pictures are more than some graphics cards can take.
    static constexpr int longestSide = 8192;
    /// A picture of more, 64 MB and more decoded, would take a good part of the game's whole memory; the
    /// largest that the game draws is a fourth of it. A few kilobytes of a picture that is all one colour
    /// can say so many.
    static constexpr std::uint64_t mostPixels = 4096 * 4096;

    /// Whether a picture of this size is one that the game takes.
    static constexpr bool takes(std::uint64_t width, std::uint64_t height)
    {
        return std::max(width, height) <= longestSide && width * height <= mostPixels;
    }

    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    /// Decodes an asset, a PNG or a JPEG; a failure is logged. Any thread may call this.
    static std::optional<Image> load(std::string_view file);

    /// Decodes the bytes of a picture as load does those of an asset, naming `file` in a failure.
    static std::optional<Image> decode(std::string_view bytes, std::string_view file);

    static Image blank(int width, int height);

    bool isOpaque() const;
    void turnUpsideDown();

    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Grows `pixels` to `size` for a decoder that takes up rows as they come, towards the `whole` that a header
/// claims. The room is made in steps of the whole halved, so that it never holds more than twice the pixels
/// decoded: a header that claims more than the data holds costs no more than the data.
void growPixels(std::vector<Colour>& pixels, std::size_t size, std::size_t whole);

} // namespace engine
