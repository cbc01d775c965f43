/*
 * Reads a value as a number, a text or a dictionary by testing which one it holds, with a fallback
 * where it holds another.
 */
#include "core/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

double leadingNumber(std::string_view text)
{
    // A blank text gives npos, which min turns into the size, so the whole text is removed.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars takes a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    // On failure the number stays 0. Trailing text is ignored, so 12px gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

Value::Value(Dictionary dictionary) : content_(std::make_shared<const Dictionary>(std::move(dictionary))) {}

float Value::toFloat() const
{
    double number = 0;
    if (const auto* stored = std::get_if<double>(&content_))
        number = *stored;
    else if (const auto* text = std::get_if<std::string>(&content_))
        number = leadingNumber(*text);

    constexpr double largest = std::numeric_limits<float>::max();
    // Clamping comes first because narrowing a double beyond float's range is undefined: 1e300
    // becomes the largest float.
    return std::isfinite(number) ? static_cast<float>(std::clamp(number, -largest, largest)) : 0;
}

std::string Value::toString() const
{
    if (const auto* number = std::get_if<double>(&content_))
        return fmt::format("{}", *number);
    const auto* text = std::get_if<std::string>(&content_);
    return text ? *text : std::string();
}

const Dictionary* Value::dictionary() const
{
    const auto* entries = std::get_if<std::shared_ptr<const Dictionary>>(&content_);
    return entries ? entries->get() : nullptr;
}

} // namespace engine
