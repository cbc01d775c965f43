/*
 * Turns a string into quads in three stages: layOut() places the letters, fetchGlyphs() finds
 * their pictures in the renderer's atlas, and draw() sends one quad per glyph. Setters that affect
 * the glyphs only mark them as stale, so the atlas is not touched until the label is drawn in
 * view. Labels share the atlas and may empty it for their own text, which is why draw() compares
 * its generation as well as the raster size.
 */
#include "scene/label.h"

#include "core/log.h"
#include "render/renderer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float usualLineHeight = 1.2F;
constexpr float largestFontSize = 4096;

/// In shares of the font size.
constexpr float widestOutline = 0.5F;

/// Negative lengths and those that are no number count as 0.
float soundLength(float length)
{
    // Infinity is not finite either and gives 0.
    return std::isfinite(length) ? std::max(length, 0.0F) : 0;
}

} // namespace

Label* Label::create(std::string_view text, std::string_view fontFile, float fontSize)
{
    auto* label = make<Label>();
    label->setAnchor({0.5F, 0.5F});
    label->text_ = text;
    // Comparisons with NaN are false, so it is refused just like 0. The font then stays null, and
    // layOut() produces a layout without letters.
    if (fontSize > 0 && fontSize <= largestFontSize) {
        label->font_ = Renderer::instance().font(fontFile);
        label->style_ = {fontSize, fontSize * usualLineHeight};
    } else {
        log::warning("The text \"{}\" cannot have the font size {}", text, fontSize);
    }
    label->layOut();
    return label;
}

void Label::setText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Label::setOutline(Colour colour, int width)
{
    outlineColour_ = colour;
    outlineWidth_ = std::clamp(static_cast<float>(width), 0.0F, style_.fontSize * widestOutline);
    // The outline plays no part in the layout, so only the glyphs have to be fetched again.
    rasterSize_ = 0;
}

void Label::setAlignment(Alignment alignment)
{
    style_.alignment = alignment;
    layOut();
}

void Label::setLineWidth(float width)
{
    style_.box.width = soundLength(width);
    layOut();
}

void Label::setBoxHeight(float height, VerticalAlignment alignment)
{
    style_.box.height = soundLength(height);
    style_.verticalAlignment = alignment;
    layOut();
}

void Label::setLineHeight(float height)
{
    style_.lineHeight = soundLength(height);
    layOut();
}

void Label::layOut()
{
    layout_ = font_ ? layOutText(text_, *font_, style_) : TextLayout{.size = style_.box};
    setContentSize(layout_.size);
    rasterSize_ = 0;
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    const Colour tint = displayedColour();
    // An outline is at most half a font size wide, so a margin of a whole one keeps it from
    // vanishing at the edge of the view.
    if (layout_.letters.empty() || tint.a == 0 ||
        !renderer.isInView(makeQuad(toWorld, layout_.extent.grownBy(style_.fontSize), tint)))
        return;

    GlyphAtlas& atlas = renderer.glyphs();
    // A font size of 20 at a scale of 1.5, with 2 pixels to a point, asks for 60 pixels.
    const float pixels = style_.fontSize * std::sqrt(toWorld.areaScale()) * renderer.pixelsPerPoint();
    const int rasterSize = atlas.rasterSizeFor(pixels);
    if (rasterSize != rasterSize_ || atlas.generation() != atlasGeneration_)
        fetchGlyphs(atlas, rasterSize);

    const Material material{&atlas.texture()};
    const Colour outline = (outlineColour_ * tint).premultiplied();
    const Colour fill = (textColour_ * tint).premultiplied();
    // With 5 letters the first 5 quads are outlines and the next 5 are fills, so no outline covers
    // a neighbouring letter.
    const std::size_t outlines = outlineWidth_ > 0 ? layout_.letters.size() : 0;
    for (std::size_t i = 0; i < glyphs_.size(); ++i)
        renderer.draw(material, makeQuad(toWorld, glyphs_[i].bounds, i < outlines ? outline : fill,
                                         glyphs_[i].texCoords));
}

void Label::fetchGlyphs(GlyphAtlas& atlas, int rasterSize)
{
    bool fetched = tryToFetchGlyphs(atlas, rasterSize);
    // A text too large even for an empty atlas makes do with coarser glyphs.
    for (int size = rasterSize; !fetched && size >= GlyphAtlas::smallestSize; size /= 2) {
        // The first round repeats the wanted size with the whole atlas free, and each later one
        // halves it.
        atlas.clear();
        fetched = tryToFetchGlyphs(atlas, size);
    }
    // This is the wanted size even if a coarser one was used: draw() compares it with the wanted
    // size and would otherwise fetch again in every frame.
    rasterSize_ = rasterSize;
    atlasGeneration_ = atlas.generation();
}

bool Label::tryToFetchGlyphs(GlyphAtlas& atlas, int rasterSize)
{
    // The atlas measures in shares of the font size. An outline 2 wide at a font size of 20 is a
    // spread of 0.1, and bounds are multiplied back by 20.
    const float em = style_.fontSize;
    const auto fetchAll = [&](float spread) {
        for (const auto& [code, pen] : layout_.letters) {
            const GlyphAtlas::Glyph* glyph = atlas.find(*font_, code, rasterSize, spread);
            if (!glyph)
                return false;
            const auto& [corner, size] = glyph->bounds;
            glyphs_.push_back({{pen + corner * em, {size.width * em, size.height * em}}, glyph->texCoords});
        }
        return true;
    };
    // A failed attempt leaves the glyphs it had found, which must not mix with those of the next.
    glyphs_.clear();
    return (outlineWidth_ == 0 || fetchAll(outlineWidth_ / em)) && fetchAll(0);
}

} // namespace engine
