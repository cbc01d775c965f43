/*
 * Decodes UTF-8 into code points and shortens it without splitting a character. Decoding takes one
 * character at a time off the front of the view until it is empty.
 */
#include "core/utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t replacement = 0xfffd;

bool isContinuation(char byte)
{
    return (byte & 0xc0) == 0x80;
}

bool isScalarValue(char32_t code)
{
    return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;

    char32_t code = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text and begins the next character: C3 41 gives
        // U+FFFD and then A.
        if (text.empty() || !isContinuation(text.front()))
            return replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    return code >= smallestOfLength[length] && isScalarValue(code) ? code : replacement;
}

} // namespace

std::string_view cut(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    // text[bytes] is the first byte left out. While it continues a character, the cut moves back:
    // C3 A9 cut to 1 byte gives an empty text.
    while (bytes > 0 && isContinuation(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

} // namespace engine::utf8
