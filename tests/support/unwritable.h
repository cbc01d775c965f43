#pragma once

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

namespace support {

/// While it lives, neither the folders nor the files in them can be written by this process, whoever started
/// it: they are made read-only, and root, which writes past that, acts as nobody. Its making fails the test
/// if anything there can still be written.
class Unwritable {
public:
    explicit Unwritable(std::initializer_list<std::filesystem::path> folders);
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable();

private:
    void keep(const std::filesystem::path& path, std::filesystem::perms permissions);

    uid_t user_;

    /// The folders first, so that they can be written again before their files are.
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> earlier_;
};

} // namespace support
