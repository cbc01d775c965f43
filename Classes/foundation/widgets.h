#pragma once

#include "foundation/designSpace.h"
#include "scene/label.h"
#include "scene/sprite.h"

// Small pieces that many screens are made of. None returns null: a missing picture is logged and gives an
// empty sprite.

engine::Sprite* pictureSprite(std::string_view file);
engine::Sprite* frameSprite(std::string_view frameName);

/// Shows the animation's first frame.
engine::Sprite* firstFrameSprite(const engine::Animation& animation);

/// Shows the first frame and plays the animation for ever.
engine::Sprite* loopingSprite(const engine::Ref<engine::Animation>& animation);

/// A picture's name with the language suffix in place of its "%s".
std::string localised(std::string_view nameFormat);

/// The scale at which a node is this wide; 1 for a node without a width.
float scaleForWidth(const engine::Node& node, float width);
void stretchTo(engine::Node& node, engine::Size size);

/// Scales a node so that it keeps its shape on a screen of any shape.
void setProportionalScale(engine::Node& node, float scale);

/// The same, but on a screen wider than 16:9 the node keeps its height and narrows instead, so that it stays
/// within the room that it has at 16:9 rather than running into its neighbours above and below.
void setFittedScale(engine::Node& node, float scale);

/// Swells and shrinks between two scales for ever, starting towards the first.
engine::ActionPtr pulse(float seconds, float firstScale, float secondScale);

/// A label in the game's font, whose lines are aligned to the side that it is anchored at.
engine::Label* makeLabel(std::string_view text, float fontSize, engine::Vec2 anchor = anchors::middle,
                         engine::Vec2 position = {});

/// A label for running text, hung from its top left corner. Chinese keeps the font's own line height.
engine::Label* makeParagraph(float fontSize, engine::Vec2 topLeft, float width);

/// The scale, 1 at most, at which a label is no wider than this.
float squeezeFor(const engine::Node& label, float width);
void squeezeToWidth(engine::Node& label, float width);
void squeezeToHeight(engine::Node& label, float height);

/// The Return button that the section in force describes.
engine::Sprite* makeReturnButton();

/// The looping animation on a dark layer that covers a screen while the next one loads, as the section in
/// force describes it. It starts hidden, and swallows every touch while it is shown.
engine::Node* makeLoadingVeil(int zOrder = 10);

/// Empties the texture cache and the frame cache. What is on screen keeps its pictures.
void dropAllPictures();
