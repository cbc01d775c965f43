/*
 * Opens scalable fonts with FreeType and turns single letters into coverage bitmaps. The font's
 * bytes, library and face live together in one Face, which load fills and the Font then owns.
 * advance works in unscaled font units, while rasterise sets the pixel size of the shared face on
 * each call before it loads, thickens and renders a glyph.
 */
#include "render/font.h"

#include "core/files.h"
#include "core/handle.h"
#include "core/log.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// FreeType takes the stroke radius in 64ths of a pixel, so a spread of 1.5 becomes 96.
constexpr int unitsPerPixel = 64;

/// Replaces the glyph, unless it fails.
void grow(FT_Library library, FT_Glyph& glyph, float spread)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, std::lround(spread * unitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, and frees the old glyph once the new one has taken its place.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap withBorder(const FT_BitmapGlyphRec& glyph)
{
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0)
        return {};
    // A 10 by 12 glyph becomes 12 by 14, and its corner moves one pixel left and up so that the
    // letter itself stays put. The resize fills with zeros, which leaves the border clear.
    GlyphBitmap bitmap{width + 2, height + 2, glyph.left - 1, glyph.top + 1};
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(glyph.bitmap.buffer + row * glyph.bitmap.pitch, width,
                    bitmap.coverage.begin() + (row + 1) * bitmap.width + 1);
    }
    return bitmap;
}

} // namespace

struct Font::Face {
    /// FreeType reads from these for as long as the face lives.
    std::string bytes;
    // Declared after the bytes and so destroyed before them, since closing the library also closes
    // the face that reads them.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;

    /// Goes with the library.
    FT_Face handle = nullptr;
};

Ref<Font> Font::load(std::string_view file)
{
    auto bytes = files().read(file);
    FT_Library library = nullptr;
    if (!bytes || FT_Init_FreeType(&library) != 0)
        return nullptr;

    auto face = std::make_unique<Face>();
    // The bytes must reach their final place before FreeType is given a pointer to them.
    face->bytes = std::move(*bytes);
    // Owned from here on, so the failure below releases the library as well.
    face->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle)) {
        log::warning("The font {} is damaged", file);
        return nullptr;
    }
    return new Font(std::move(face));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

float Font::advance(char32_t letter)
{
    FT_Fixed units = 0;
    FT_Get_Advance(face_->handle, FT_Get_Char_Index(face_->handle, letter), FT_LOAD_NO_SCALE, &units);
    // An advance of 1024 units in a font with 2048 to the em gives 0.5, which is 20 pixels at size
    // 40.
    return static_cast<float>(units) / static_cast<float>(face_->handle->units_per_EM);
}

GlyphBitmap Font::rasterise(char32_t letter, int size, float spread)
{
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face_->handle, 0, size) != 0 ||
        FT_Load_Char(face_->handle, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face_->handle->glyph, &glyph) != 0)
        return {};

    if (spread > 0)
        grow(face_->library.get(), glyph, spread);
    GlyphBitmap bitmap;
    // Success swaps the outline for a bitmap glyph and frees the outline; failure leaves it alone.
    // Either way one glyph remains to be released below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = withBorder(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace engine
