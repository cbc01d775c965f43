#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees)
{
    return degrees * pi / 180;
}

constexpr float toDegrees(float radians)
{
    return radians * 180 / pi;
}

/// Truncates towards zero. Values out of range saturate, and NaN gives 0.
inline int toInt(double value)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, lowest, highest));
}

/// Truncates into 0 to 255.
inline std::uint8_t toByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(toInt(value), 0, 255));
}

} // namespace engine
