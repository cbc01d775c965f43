/*
 * Runs a function in a forked process and brings its text back through a pipe. The constructor
 * forks; the child writes the text and exits, while the parent keeps the pid and the read end
 * until finish() collects both. A pid_ of -1 marks an object with nothing to collect, after a
 * finish or a move.
 */
#include "child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace bench {

namespace {

// One write() to a pipe may take only part of the text, so it goes on from where the last stopped.
bool writeAll(int file, const std::string& text)
{
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t step = write(file, text.data() + written, text.size() - written);
        if (step <= 0)
            return false;
        written += static_cast<std::size_t>(step);
    }
    return true;
}

} // namespace

Child::Child(const std::function<std::string()>& work)
{
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe for a child process");
    // Text still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        close(ends[0]);
        close(ends[1]);
        throw std::runtime_error("no child process");
    }
    if (pid_ == 0) {
        close(ends[0]);
        bool done = false;
        try {
            done = writeAll(ends[1], work());
        } catch (const std::exception& error) {
            std::cerr << "failed: " << error.what() << '\n';
        }
        std::fflush(nullptr);
        // Skips the exit handlers and static destructors copied from the parent, hence the flush
        // by hand.
        _exit(done ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // While the parent held a write end, finish() would never read to the end.
    close(ends[1]);
    output_ = ends[0];
}

Child::Child(Child&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), output_(std::exchange(other.output_, -1))
{
}

Child& Child::operator=(Child&& other) noexcept
{
    if (this != &other) {
        finish();
        pid_ = std::exchange(other.pid_, -1);
        output_ = std::exchange(other.output_, -1);
    }
    return *this;
}

Child::~Child()
{
    finish();
}

std::optional<std::string> Child::finish()
{
    if (pid_ < 0)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    // Reads before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t got = 0; (got = read(output_, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(std::exchange(output_, -1));
    int status = -1;
    waitpid(std::exchange(pid_, -1), &status, 0);
    if (status != 0)
        return std::nullopt;
    return text;
}

} // namespace bench
