#pragma once

#include "render/font.h"
#include "render/texture.h"

#include <map>

namespace engine {

/// The one texture that holds the glyphs of every font and size in use. When it is full it starts afresh,
/// and labels fetch again what they still need.
class GlyphAtlas {
public:
    /// Empty for a blank.
    struct Glyph {
        /// From the pen, y up, in shares of the font size.
        Rect bounds;
        Rect texCoords;
    };

    static constexpr int smallestSize = 8;

    /// The size to rasterise at for text that is so many pixels high on the screen. There are few such sizes,
    /// so labels share glyphs, also while they grow or shrink.
    int rasterSizeFor(float pixels) const;

    /// Gives a picture of this many pixels the room that its text needs.
    void fitTo(Size picture);

    /// `spread` grows the glyph all round, in shares of the font size. Null when the atlas is full.
    const Glyph* find(Font& font, char32_t letter, int size, float spread);
    void clear();

    Texture& texture();

    /// Changes whenever the glyphs that were found so far are gone.
    int generation() const { return generation_; }

private:
    /// A row of glyphs of about one height, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    std::optional<Glyph> store(const GlyphBitmap& bitmap, int size);
    Shelf* shelfFor(int width, int height);

    static constexpr int usualSide = 2048;

    int side_ = usualSide;
    int generation_ = 0;
    Ref<Texture> texture_;
    std::vector<Shelf> shelves_;
    std::map<std::tuple<char32_t, int, int, const Font*>, Glyph> glyphs_;
};

} // namespace engine
