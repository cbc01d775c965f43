/*
 * Describes how a drawn colour is weighed against the one beneath it, as pairs of factors that the
 * batcher compares and hands to OpenGL.
 */
#pragma once

namespace engine {

// The order matters: toGl in the batcher indexes its table by these values.
enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, OneMinusDestinationAlpha };

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

namespace blends {

inline constexpr Blend premultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend straight{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend additive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend replace{BlendFactor::One, BlendFactor::Zero};

} // namespace blends
} // namespace engine
