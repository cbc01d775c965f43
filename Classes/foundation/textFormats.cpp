/*
 * Turns text from the content into values and fills its printf formats. Both halves put up with
 * bad input: the parsers pass over whatever is not a number, and fillFormat copies what it cannot
 * fill. The integer, colour and point readers rest on parseNumbers and go by the position of each
 * number, so brackets and separators carry no meaning.
 */
#include "foundation/textFormats.h"

#include "core/log.h"

#include <fmt/printf.h>

#include <charconv>
#include <optional>

using namespace engine;

namespace {

constexpr std::string_view digits = "0123456789";

/// Whether what stands between a '%' and its letter is flags, a width and a precision of two digits at most.
bool isModest(std::string_view options)
{
    // find_first_not_of gives npos when every character fits, so the size bounds the cut as well.
    // For "-08.3" the calls take "-0", "8" and, after the dot, "3"; "123" leaves "3" over and is
    // refused.
    const auto skip = [&options](std::string_view characters, std::size_t most) {
        options.remove_prefix(std::min({options.find_first_not_of(characters), options.size(), most}));
    };
    skip("-+0", 3);
    skip(digits, 2);
    if (options.starts_with('.')) {
        options.remove_prefix(1);
        skip(digits, 2);
    }
    return options.empty();
}

std::optional<std::string> fillPlaceholder(std::string_view placeholder, const FormatArgument& argument)
{
    // Indexed by the variant's alternative, so the letters must stay in the order of
    // FormatArgument: int, double, text.
    constexpr std::string_view letterOfKind = "dfs";
    const std::string_view options = placeholder.substr(1, placeholder.size() - 2);
    if (placeholder.back() != letterOfKind[argument.index()] || !isModest(options))
        return std::nullopt;
    try {
        return std::visit([placeholder](auto value) { return fmt::sprintf(placeholder, value); }, argument);
    } catch (const fmt::format_error&) {
        return std::nullopt; // such as a precision on an integer, or a sign on a text
    }
}

template <class Number>
std::vector<Number> parseNumbers(std::string_view text)
{
    std::vector<Number> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        Number number{};
        const auto [next, error] = std::from_chars(at, end, number);
        // A number out of range is dropped whole, because next then stands behind its digits;
        // where no number starts, next equals at and one character is skipped. A minus belongs to
        // the number, so "1-2" gives 1 and -2.
        if (error == std::errc{})
            numbers.push_back(number);
        at = std::max(next, at + 1);
    }
    return numbers;
}

Colour colourAt(const std::vector<int>& numbers, std::size_t first)
{
    const auto channel = [&](std::size_t index) {
        // A missing channel becomes 255, which makes "(r,g,b)" opaque.
        return static_cast<std::uint8_t>(first + index < numbers.size() ? numbers[first + index] : 255);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

std::string fillFormat(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    std::string text;
    const FormatArgument* argument = arguments.begin();
    std::string_view rest = format;
    for (std::size_t start = rest.find('%'); start != std::string_view::npos; start = rest.find('%')) {
        text += rest.substr(0, start);
        rest.remove_prefix(start);
        // The letter is the first character that is no option, or the last of the text if there is
        // none. In "%ld" it is the l, so "%l" is copied unfilled and the d follows as plain text.
        const std::size_t letter = std::min(rest.find_first_not_of("-+.0123456789", 1), rest.size() - 1);
        const std::string_view placeholder = rest.substr(0, letter + 1);
        rest.remove_prefix(placeholder.size());

        // A placeholder that cannot be filled still uses up its argument, so the later ones keep
        // theirs; "%%" uses none.
        std::optional<std::string> filled;
        if (placeholder == "%%")
            filled = "%";
        else if (argument != arguments.end())
            filled = fillPlaceholder(placeholder, *argument++);
        if (!filled)
            log::warning("cannot fill {} in the format \"{}\"", placeholder, format);
        text += filled.value_or(std::string(placeholder));
    }
    return text += rest;
}

std::vector<int> parseIntegers(std::string_view text)
{
    return parseNumbers<int>(text);
}

std::vector<Vec2> parsePoints(std::string_view text)
{
    const std::vector<float> numbers = parseNumbers<float>(text);
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

Colour parseColour(std::string_view text)
{
    const std::vector<int> numbers = parseIntegers(text);
    if (numbers.size() >= 3)
        return colourAt(numbers, 0);
    log::warning("\"{}\" is not a colour", text);
    return colours::black;
}

ColourPair parseColourPair(std::string_view text)
{
    const std::vector<int> numbers = parseIntegers(text);
    if (numbers.size() >= 8)
        return {colourAt(numbers, 0), colourAt(numbers, 4)};
    log::warning("\"{}\" is not a pair of colours", text);
    return {colours::black, colours::black};
}

bool isSheet(std::string_view file)
{
    return file.find(".plist") != std::string_view::npos;
}
