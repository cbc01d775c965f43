#pragma once

#include "core/log.h"

/// The device's own log, whose lines carry a priority and a tag. Here it ends up in the engine's log.
namespace platform::systemLog {

enum class Priority { Debug, Info, Error };

void write(Priority priority, std::string_view tag, std::string_view line);

} // namespace platform::systemLog
