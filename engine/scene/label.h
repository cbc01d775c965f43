#pragma once

#include "render/glyphAtlas.h"
#include "render/textLayout.h"
#include "scene/node.h"

namespace engine {

/// Text, white and anchored at its middle to begin with. The content size follows every change at once.
class Label : public Node {
public:
    /// Never null: without its font the label is logged and stays empty.
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    void setTextColour(Colour colour) { textColour_ = colour; }
    void setOutline(Colour colour, int width);
    void setAlignment(Alignment alignment);

    /// Wraps the text and makes the label this wide. 0 fits the label to its text.
    void setLineWidth(float width);

    /// Makes the label this high. 0 fits the label to its lines.
    void setBoxHeight(float height, VerticalAlignment alignment);

    /// The glyphs are centred in a line, which is 1.2 times the font size high unless this is called.
    void setLineHeight(float height);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    void layOut();
    void fetchGlyphs(GlyphAtlas& atlas, int rasterSize);
    bool tryToFetchGlyphs(GlyphAtlas& atlas, int rasterSize);

    std::string text_;
    Ref<Font> font_;
    TextStyle style_;
    TextLayout layout_;
    Colour textColour_;
    Colour outlineColour_;
    float outlineWidth_ = 0;

    /// In the label's own coordinates: one for each letter's outline, if any, then one for each letter.
    std::vector<GlyphAtlas::Glyph> glyphs_;

    /// What the glyphs were fetched for. A size of 0 means that they are stale.
    int rasterSize_ = 0;
    int atlasGeneration_ = 0;
};

} // namespace engine
