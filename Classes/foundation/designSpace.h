#pragma once

#include "core/geometry.h"

/// Every position and size in the game is given in this space, which is stretched over the screen.
inline constexpr engine::Size designSize{2208, 1242};
inline constexpr engine::Vec2 designCentre = designSize.centre();

namespace anchors {

inline constexpr engine::Vec2 bottomLeft{0, 0};
inline constexpr engine::Vec2 bottom{0.5F, 0};
inline constexpr engine::Vec2 bottomRight{1, 0};
inline constexpr engine::Vec2 left{0, 0.5F};
inline constexpr engine::Vec2 middle{0.5F, 0.5F};
inline constexpr engine::Vec2 topLeft{0, 1};
inline constexpr engine::Vec2 top{0.5F, 1};
inline constexpr engine::Vec2 topRight{1, 1};

} // namespace anchors
