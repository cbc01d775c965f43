#pragma once

#include "core/geometry.h"

#include <chipmunk/chipmunk.h>

namespace engine {

inline cpVect toChipmunk(Vec2 vector)
{
    return cpv(vector.x, vector.y);
}

inline Vec2 fromChipmunk(cpVect vector)
{
    return {static_cast<float>(vector.x), static_cast<float>(vector.y)};
}

/// Whether a place or an extent is small enough to compute with. NaN is not.
inline bool isWithinReach(Vec2 vector)
{
    constexpr float reach = 1e7F;
    return std::abs(vector.x) <= reach && std::abs(vector.y) <= reach;
}

} // namespace engine
