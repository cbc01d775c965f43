#pragma once

#include "scene/node.h"

namespace engine {

enum class Alignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre };

/// Text, white and anchored at its middle to begin with. The content size follows every change at once.
class Label : public Node {
public:
    /// Never null: without its font the label is logged and stays empty.
    static Label* create(std::string_view text, std::string_view fontFile, float fontSize);

    const std::string& text() const;
    void setText(std::string_view text);

    void setTextColour(Colour colour);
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
};

} // namespace engine
