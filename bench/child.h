#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace bench {

/// A piece of work in a forked process of its own, so that the game's state from one run never reaches the
/// next. The text that the work returns comes back through a pipe. Several may run at once.
class Child {
public:
    /// Starts the work. An exception in it is printed, and the child fails.
    explicit Child(const std::function<std::string()>& work);
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    /// Waits for a child that was not finished.
    ~Child();

    /// Waits for the child: the text its work returned, or nothing when it failed.
    std::optional<std::string> finish();

private:
    pid_t pid_ = -1;
    int output_ = -1;
};

} // namespace bench
