#pragma once

#include <string_view>

namespace platform {

/// The name under which a failed assertion appears in the system log.
struct SourcePlace {
    const char* source = "";
    const char* function = "";
    int line = 0;
};

/// Writes to the engine's log and to the system log, and goes on.
void reportFailedAssertion(std::string_view message, SourcePlace place);

} // namespace platform
