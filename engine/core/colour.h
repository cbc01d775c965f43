/*
 * Colours as bytes or as floats, with the byte arithmetic for tinting and premultiplying.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Eight bits a channel, not premultiplied.
struct Colour {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Colour withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// Multiplies channel by channel.
    constexpr Colour operator*(Colour other) const
    {
        // Adding 127 rounds to the nearest, and 255 acts as exactly one: 200 * 128 gives 25727 /
        // 255 = 100, and x * 255 gives x.
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    // The factor's alpha of 255 keeps the alpha as it was: {200, 100, 50, 128} becomes {100, 50,
    // 25, 128}.
    constexpr Colour premultiplied() const { return a == 255 ? *this : *this * Colour{a, a, a, 255}; }
    constexpr bool operator==(const Colour&) const = default;
};

/// Channels from 0 to 1, not premultiplied.
struct ColourF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

namespace colours {

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour grey{150, 150, 150};

} // namespace colours
} // namespace engine
