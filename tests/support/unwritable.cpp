/*
 * Takes write permission from folders and their direct entries, then drops root's effective user;
 * destruction restores the user first, because nobody may not change modes on root's files.
 */
#include "support/unwritable.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr uid_t root = 0;
constexpr uid_t nobody = 65534;
constexpr fs::perms readOnlyFile = fs::perms(0444);
constexpr fs::perms readOnlyFolder = fs::perms(0555);

bool isWritable(const fs::path& path)
{
    // AT_EACCESS tests the effective user; the real one stays root after seteuid and would pass.
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

Unwritable::Unwritable(std::initializer_list<fs::path> folders) : user_(geteuid())
{
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder))
            keep(entry.path(), readOnlyFile);
        keep(folder, readOnlyFolder);
    }
    // Must follow the mode changes, which need root's rights.
    EXPECT_TRUE(user_ != root || seteuid(nobody) == 0);
    for (const auto& [path, permissions] : earlier_)
        EXPECT_FALSE(isWritable(path)) << path;
}

Unwritable::~Unwritable()
{
    EXPECT_EQ(seteuid(user_), 0);
    for (const auto& [path, permissions] : earlier_)
        fs::permissions(path, permissions);
}

void Unwritable::keep(const fs::path& path, fs::perms permissions)
{
    // Inserting in front reverses the order: files a, b, then their folder become folder, b, a.
    earlier_.emplace(earlier_.begin(), path, fs::status(path).permissions());
    fs::permissions(path, permissions);
}

} // namespace support
