#pragma once

#include "foundation/textFormats.h"
#include "scene/node.h"

/// Two mirrored gradients under tiles of the "Base_Texture" of the section in force.
engine::Node* makeTiledBackdrop(ColourPair colours);

/// The same with a "Base_Corner" in each corner, turned to a hue given in degrees.
engine::Node* makeFramedBackdrop(ColourPair colours, float cornerHue);

/// With the "Base_Color" and the "Corner_Hue" of the section in force.
engine::Node* makeFramedBackdrop();
