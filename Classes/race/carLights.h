#pragma once

#include "foundation/commonData.h"
#include "scene/drawNode.h"

// The current car's lights in the dark: its cones, and a glow round its body. Both nodes have the car's
// middle at their origin.

/// The shape that the lights cut out of the darkness.
engine::DrawNode* makeLightStencil();

/// What fills that hole: light that fades into a darkness of this colour. It is drawn once, into textures.
engine::Sprite* bakeLights(engine::Colour darkness);
