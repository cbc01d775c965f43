#pragma once

#include "core/geometry.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class Alignment { Left, Centre, Right };
enum class VerticalAlignment { Top, Centre };

struct TextStyle {
    float fontSize = 0;
    float lineHeight = 0;

    /// A side of 0 fits the text. Lines wrap at any other width.
    Size box;
    Alignment alignment = Alignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
};

/// Where the letters of a text stand in their box, from its bottom left.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        Vec2 pen;
    };

    /// Blanks are left out.
    std::vector<Letter> letters;
    Size size;

    /// What the lines take up, which may be more than the box.
    Rect extent;
};

/// Breaks lines where Unicode allows it, and anywhere in a word that is wider than the box.
TextLayout layOutText(std::string_view text, Font& font, const TextStyle& style);

} // namespace engine
