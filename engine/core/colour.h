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
