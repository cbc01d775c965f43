#pragma once

#include "core/geometry.h"

namespace engine {

class Node;

// Where a node is in the world, as a body sees it: by its centre and its clockwise degrees.

Vec2 worldCentreOf(const Node& node);
void setWorldCentre(Node& node, Vec2 centre);

float worldRotationOf(const Node& node);
void setWorldRotation(Node& node, float degrees);

} // namespace engine
