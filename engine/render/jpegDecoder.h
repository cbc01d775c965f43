#pragma once

#include "render/image.h"

#include <optional>
#include <string_view>

namespace engine {

/// Decodes a JPEG as opaque pixels, or names `file` and what is wrong with it in one log line. Whatever the
/// decoder warns of (data that ends early, is corrupt or has bytes to spare) counts as damage: left to
/// itself, it would paint the rest grey.
std::optional<Image> decodeJpeg(std::string_view bytes, std::string_view file);

} // namespace engine
