#include "host/saveFolderLock.h"

#include "core/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace desktop {

SaveFolderLock::SaveFolderLock(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / "save.lock").string();
    // Not blocking: a named pipe in its place would hold the open until something wrote to it.
    constexpr int flags = O_CLOEXEC | O_NONBLOCK;
    file_ = open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    // The first cause: in a folder that cannot be written, the second open finds no lock to read.
    const int openError = errno;
    if (file_ < 0)
        file_ = open(path.c_str(), O_RDONLY | flags);
    const auto unlocked = [&path](std::string_view why, int error) {
        engine::log::warning("the lock {} cannot be {} ({}); a second copy of the game is not kept off these "
                             "saves",
                             path, why, std::strerror(error));
    };
    if (file_ < 0) {
        unlocked("opened", openError);
    } else if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
        heldByAnother_ = errno == EWOULDBLOCK;
        if (!heldByAnother_)
            unlocked("taken", errno); // A file system without locks, say.
    }
}

SaveFolderLock::~SaveFolderLock()
{
    if (file_ >= 0)
        close(file_);
}

} // namespace desktop
