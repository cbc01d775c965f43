#pragma once

#include "systemLog/systemLog.h"

/// The game's tag in the system log.
inline constexpr const char* systemLogTag = "main";

/// Writes a line about the online service to the system log.
template <class... Args>
void logService(fmt::format_string<Args...> format, Args&&... args)
{
    platform::systemLog::write(platform::systemLog::Priority::Info, systemLogTag,
                               fmt::format(format, std::forward<Args>(args)...));
}
