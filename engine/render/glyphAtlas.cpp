#include "render/glyphAtlas.h"

#include "core/numbers.h"
#include "render/quad.h"

namespace engine {
namespace {

constexpr float sizeStep = std::numbers::sqrt2_v<float>;

/// Glyphs below this size get at least a step more pixels than the screen has. They are then as crisp
/// between two pixels as on one, so text needs no snapping and moves smoothly.
constexpr float oversampledBelow = 64;

constexpr int largestGlyphsInARow = 4;
constexpr int shelfHeightStep = 8;
constexpr int spreadStepsPerPixel = 4;

} // namespace

int GlyphAtlas::rasterSizeFor(float pixels) const
{
    const float wanted = std::max(pixels, std::min(pixels * sizeStep, oversampledBelow));
    float size = smallestSize;
    while (size < wanted && toInt(size * sizeStep) <= side_ / largestGlyphsInARow)
        size *= sizeStep;
    return toInt(std::round(size));
}

void GlyphAtlas::fitTo(Size picture)
{
    if (side_ == usualSide && picture.width > usualSide) {
        side_ = 2 * usualSide;
        clear();
    }
}

const GlyphAtlas::Glyph* GlyphAtlas::find(Font& font, char32_t letter, int size, float spread)
{
    const int spreadSteps = toInt(std::round(spread * static_cast<float>(size * spreadStepsPerPixel)));
    const std::tuple key{letter, size, spreadSteps, &font};
    if (const auto found = glyphs_.find(key); found != glyphs_.end())
        return &found->second;

    const auto glyph =
        store(font.rasterise(letter, size, static_cast<float>(spreadSteps) / spreadStepsPerPixel), size);
    return glyph ? &glyphs_.emplace(key, *glyph).first->second : nullptr;
}

void GlyphAtlas::clear()
{
    // A new texture, since text that is batched and not yet drawn still needs the old one.
    texture_ = nullptr;
    shelves_.clear();
    glyphs_.clear();
    ++generation_;
}

Texture& GlyphAtlas::texture()
{
    if (!texture_)
        texture_ = makeRef<Texture>(side_, side_, PixelFormat::Alpha8);
    return *texture_;
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::store(const GlyphBitmap& bitmap, int size)
{
    if (bitmap.coverage.empty())
        return Glyph{};
    Shelf* shelf = shelfFor(bitmap.width, bitmap.height);
    if (!shelf)
        return std::nullopt;
    const int left = std::exchange(shelf->filled, shelf->filled + bitmap.width);
    texture().write(left, shelf->top, bitmap.width, bitmap.height, bitmap.coverage.data());

    // Ending halfway through the clear border keeps the filter away from the neighbours.
    const auto inner = [&](int x, int y) {
        return Rect{{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F},
                    {static_cast<float>(bitmap.width - 1), static_cast<float>(bitmap.height - 1)}};
    };
    const auto em = static_cast<float>(size);
    return Glyph{inSharesOf(inner(bitmap.left, bitmap.top - bitmap.height), {em, em}),
                 inSharesOf(inner(left, shelf->top), texture().size())};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height)
{
    const int shelfHeight = (height + shelfHeightStep - 1) / shelfHeightStep * shelfHeightStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.filled + width <= side_)
            return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (width > side_ || top + shelfHeight > side_)
        return nullptr;
    return &shelves_.emplace_back(Shelf{top, shelfHeight});
}

} // namespace engine
