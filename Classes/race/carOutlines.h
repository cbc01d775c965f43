#pragma once

#include "core/geometry.h"

#include <string_view>
#include <vector>

/// A convex polygon around a car's centre, clockwise.
using Outline = std::vector<engine::Vec2>;

/// What a driver's car collides with at a level from 1 to 5, at the size it is drawn. Nearly always one
/// polygon.
std::vector<Outline> carOutlines(std::string_view driver, int level);
