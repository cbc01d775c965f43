#pragma once

#include "core/value.h"

#include <optional>

namespace engine {

/// Empty unless the text is a whole property list with a dictionary at its root; then one warning names the
/// list by `name` and says what is wrong. Entries of a kind that a Value cannot hold are left out.
std::optional<Dictionary> parsePropertyList(std::string_view text, std::string_view name);

} // namespace engine
