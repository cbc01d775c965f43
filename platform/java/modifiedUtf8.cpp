/*
 * Writes each UTF-16 code unit in one to three bytes of its own, surrogates included.
 */
#include "java/modifiedUtf8.h"

#include "core/utf8.h"

namespace platform::java {
namespace {

void appendCodeUnit(std::string& bytes, char32_t unit)
{
    const auto continuation = [](char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3f)); };
    // Zero fails this test and takes the two-byte form, 0xc0 0x80.
    if (unit > 0 && unit < 0x80)
        bytes += static_cast<char>(unit);
    else if (unit < 0x800)
        bytes += {static_cast<char>(0xc0 | unit >> 6), continuation(unit)};
    else
        bytes += {static_cast<char>(0xe0 | unit >> 12), continuation(unit >> 6), continuation(unit)};
}

} // namespace

std::string toModifiedUtf8(std::string_view text)
{
    constexpr char32_t firstPaired = 0x10000;
    constexpr char32_t highSurrogates = 0xd800;
    constexpr char32_t lowSurrogates = 0xdc00;

    std::string bytes;
    for (const char32_t character : engine::utf8::decode(text)) {
        if (character < firstPaired) {
            appendCodeUnit(bytes, character);
        } else {
            // U+1F600 leaves 0xf600, whose top bits 0x3d give 0xd83d. The low ten bits need no
            // subtraction, as 0x10000 has none of them: 0x200 gives 0xde00.
            appendCodeUnit(bytes, highSurrogates + ((character - firstPaired) >> 10));
            appendCodeUnit(bytes, lowSurrogates + (character & 0x3ff));
        }
    }
    return bytes;
}

} // namespace platform::java
