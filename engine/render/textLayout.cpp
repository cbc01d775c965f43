/*
 * Places the letters of a UTF-8 text in a box. measure() gives each character its width and the
 * kind of break allowed after it, breakLines() fills lines greedily, and layOutText() walks them
 * from the top down with a pen. Lines are views into the measured characters, which have to
 * outlive them.
 */
#include "render/textLayout.h"

#include "core/utf8.h"
#include "render/font.h"

#include <linebreak.h>

#include <algorithm>
#include <span>

namespace engine {
namespace {

/// The middle of capitals and ideographs lies this share of the font size above the baseline.
constexpr float middleHeight = 0.38F;

struct Character {
    char32_t code = 0;
    float advance = 0;
    char breakAfter = LINEBREAK_NOBREAK;

    // Control characters count as blank, line feeds among them; a no-break space does not.
    bool isBlank() const { return code <= U' ' || code == U'\u3000'; }
};

using Line = std::span<const Character>;

std::vector<Character> measure(std::string_view text, Font& font, float fontSize)
{
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::u32string decoded = utf8::decode(text);
    const std::vector<utf32_t> codes(decoded.begin(), decoded.end());
    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    // The English rules add only that curly quotes open and close, which suits Chinese as well.
    set_linebreaks_utf32(codes.data(), codes.size(), "en", breaks.data());

    std::vector<Character> characters;
    characters.reserve(codes.size());
    // Control characters take no room, and the font is not asked about them.
    for (std::size_t i = 0; i < codes.size(); ++i)
        characters.push_back({codes[i], codes[i] < U' ' ? 0 : font.advance(codes[i]) * fontSize, breaks[i]});
    return characters;
}

float widthOf(Line line)
{
    float width = 0;
    for (const Character& character : line)
        width += character.advance;
    return width;
}

Line withoutTrailingBlanks(Line line)
{
    while (!line.empty() && line.back().isBlank())
        line = line.first(line.size() - 1);
    return line;
}

/// How many characters go on the first line: one at least.
std::size_t firstLineLength(Line text, float limit)
{
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += text[i].advance;
        // Blanks may hang over the edge. With advances of 10, "ab cd" in a limit of 35 overflows
        // at c and goes back to the break after the space, giving 3. "abcd" in 25 has no break to
        // go back to and is cut before c, giving 2.
        if (limit > 0 && width > limit && i > 0 && !text[i].isBlank())
            return lastBreak > 0 ? lastBreak : i;
        if (text[i].breakAfter == LINEBREAK_MUSTBREAK)
            return i + 1;
        if (text[i].breakAfter == LINEBREAK_ALLOWBREAK)
            lastBreak = i + 1;
    }
    return text.size();
}

std::vector<Line> breakLines(Line text, float limit)
{
    std::vector<Line> lines;
    while (!text.empty()) {
        const Line line = text.first(firstLineLength(text, limit));
        lines.push_back(limit > 0 ? withoutTrailingBlanks(line) : line);
        // Moves on by the untrimmed length, so that dropped blanks do not open the next line. Each
        // line has at least one character, which ends the loop; an empty text has no lines.
        text = text.subspan(line.size());
    }
    return lines;
}

float indent(Alignment alignment, float room)
{
    if (alignment == Alignment::Left)
        return 0;
    // Room is negative when the text is larger than the box: at -20, centred text sticks out by 10
    // on both sides.
    return alignment == Alignment::Centre ? room / 2 : room;
}

} // namespace

TextLayout layOutText(std::string_view text, Font& font, const TextStyle& style)
{
    const std::vector<Character> characters = measure(text, font, style.fontSize);
    const std::vector<Line> lines = breakLines(characters, style.box.width);

    Size used{0, style.lineHeight * static_cast<float>(lines.size())};
    for (const Line line : lines)
        used.width = std::max(used.width, widthOf(line));

    TextLayout layout;
    layout.size = {style.box.width > 0 ? style.box.width : used.width,
                   style.box.height > 0 ? style.box.height : used.height};
    // Two lines of 20 in a box 100 high leave 60, so the extent starts at 60 when aligned to the
    // top and at 30 when centred.
    const float room = layout.size.height - used.height;
    layout.extent = {{indent(style.alignment, layout.size.width - used.width),
                      style.verticalAlignment == VerticalAlignment::Centre ? room / 2 : room},
                     used};

    // Centres the letters in their line: with the top at 100, a line height of 30 and a font size
    // of 20, the baseline is 100 - 15 - 7.6 = 77.4.
    float baseline = layout.extent.top() - style.lineHeight / 2 - middleHeight * style.fontSize;
    for (const Line line : lines) {
        Vec2 pen{indent(style.alignment, layout.size.width - widthOf(line)), baseline};
        for (const Character& character : line) {
            if (!character.isBlank())
                layout.letters.push_back({character.code, pen});
            pen.x += character.advance;
        }
        baseline -= style.lineHeight;
    }
    return layout;
}

} // namespace engine
