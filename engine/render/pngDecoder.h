#pragma once

#include "render/image.h"

#include <optional>
#include <string_view>

namespace engine {

/// Decodes a PNG of any kind, or names `file` and what is wrong with it in one log line. Whatever the decoder
/// warns of counts as damage, and so does any read past the end of the bytes: left to itself, the decoder
/// would skip a damaged chunk and read on, past the end, without end.
std::optional<Image> decodePng(std::string_view bytes, std::string_view file);

} // namespace engine
