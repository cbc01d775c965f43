/*
 * Puts each line into the engine's log behind a priority letter and its tag, errors at the error
 * level and the rest at debug.
 */
#include "systemLog/systemLog.h"

#include "systemLog/assertion.h"

namespace platform {

void systemLog::write(Priority priority, std::string_view tag, std::string_view line)
{
    if (priority == Priority::Error)
        engine::log::error("E/{}: {}", tag, line);
    else
        engine::log::debug("{}/{}: {}", priority == Priority::Info ? 'I' : 'D', tag, line);
}

void reportFailedAssertion(std::string_view message, SourcePlace place)
{
    // One failure makes two error lines, the message and then its place.
    engine::log::error("Assert failed: {}", message);
    systemLog::write(systemLog::Priority::Error, "assert",
                     fmt::format("{} function:{} line:{}", place.source, place.function, place.line));
}

} // namespace platform
