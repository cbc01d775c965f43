#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The longest start of a text that fits in so many bytes and ends between two characters.
std::string_view cut(std::string_view text, std::size_t bytes);

/// Malformed bytes become U+FFFD.
std::u32string decode(std::string_view text);

} // namespace engine::utf8
