#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Runs part of a test in a process of its own, as one life of the game, and says whether it passed. Call it
/// before this process makes a host.
bool inOwnProcess(const std::function<void()>& life);

/// The same for a life that may never end: one still running after the time is ended, and has not passed.
bool inOwnProcess(const std::function<void()>& life, std::chrono::milliseconds time);

} // namespace support
