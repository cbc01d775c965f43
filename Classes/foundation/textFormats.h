#pragma once

#include "core/colour.h"
#include "core/geometry.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using FormatArgument = std::variant<int, double, std::string_view>;

/// Fills a printf format that comes from the content: `%d`, `%f` and `%s`, with a modest width and precision,
/// each against an argument of its own kind. Any other placeholder is logged and left as it stands.
std::string fillFormat(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// The decimal integers in a text such as "3~5", "1,2,3" or "(10,20)(30,-40)", in order.
std::vector<int> parseIntegers(std::string_view text);

/// The points of "(x,y)(x,y)...".
std::vector<engine::Vec2> parsePoints(std::string_view text);

/// Reads "(r,g,b)" or "(r,g,b,a)", keeping the low eight bits of each. A faulty text is logged and is black.
engine::Colour parseColour(std::string_view text);

struct ColourPair {
    engine::Colour first;
    engine::Colour second;
};

/// Reads "(r,g,b,a)(r,g,b,a)".
ColourPair parseColourPair(std::string_view text);

/// Whether a file name is that of a sprite sheet.
bool isSheet(std::string_view file);
