#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The engine's log. Any thread may write to it.
namespace engine::log {

enum class Level { Debug, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Debug lines are not even formatted unless this is on.
void setVerbose(bool verbose);
bool isVerbose();

/// Sends lines somewhere else than standard error, where a repeated warning is shown only once.
/// An empty sink goes back to standard error. The sink is called by one thread at a time.
void setSink(Sink sink);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    if (isVerbose())
        write(Level::Debug, format, fmt::make_format_args(args...));
}

/// Something is wrong, and the game goes on without it.
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace engine::log
