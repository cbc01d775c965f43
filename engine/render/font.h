#pragma once

#include "core/ref.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, row by row from the top, inside a clear border one pixel wide.
struct GlyphBitmap {
    int width = 0;
    int height = 0;

    /// Where the top left corner lies from the pen, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The outlines of one font file, for any size.
class Font final : public Counted {
public:
    /// Null, with a logged warning, when the file is missing or damaged.
    static Ref<Font> load(std::string_view file);
    ~Font() override;

    /// How far the pen moves on, in shares of the font size.
    float advance(char32_t letter);

    /// The letter at a size in pixels, grown all round by `spread` pixels. Empty for a blank.
    GlyphBitmap rasterise(char32_t letter, int size, float spread);

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);

    std::unique_ptr<Face> face_;
};

} // namespace engine
