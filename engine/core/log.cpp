/*
 * Formats each line and hands it to the sink, or to standard error if there is none. One mutex
 * covers the sink and the set of shown warnings, while the debug switch is atomic so that it can
 * be checked without locking.
 */
#include "core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace engine::log {
namespace {

struct Output {
    std::mutex mutex;
    Sink sink;
    std::unordered_set<std::string> shownWarnings;
};

std::atomic<bool> debugIsOn = false;

/// Never destroyed, so that destructors can still log while the process ends.
Output& output()
{
    static Output& instance = *new Output;
    return instance;
}

const char* prefixOf(Level level)
{
    return level == Level::Debug ? "" : level == Level::Warning ? "warning: " : "error: ";
}

} // namespace

void setVerbose(bool verbose)
{
    debugIsOn = verbose;
}

bool isVerbose()
{
    return debugIsOn;
}

void setSink(Sink sink)
{
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void write(Level level, fmt::string_view format, fmt::format_args args)
{
    const std::string line = fmt::vformat(format, args);
    auto& [mutex, sink, shownWarnings] = output();
    const std::lock_guard lock(mutex);
    // Called with the mutex held, so a sink must not log or set a sink itself. It gets every
    // repeat, and the line without its prefix.
    if (sink)
        sink(level, line);
    else if (level != Level::Warning || shownWarnings.insert(line).second)
        std::fprintf(stderr, "%s%s\n", prefixOf(level), line.c_str());
}

} // namespace engine::log
