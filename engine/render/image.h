#pragma once

#include "core/colour.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top, with premultiplied alpha.
struct Image {
    /// Larger pictures are more than some graphics cards can take.
    static constexpr int longestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;

    /// Decodes an asset, a PNG or a JPEG; a failure is logged. Any thread may call this.
    static std::optional<Image> load(std::string_view file);

    static Image blank(int width, int height);

    bool isOpaque() const;
    void turnUpsideDown();

    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace engine
