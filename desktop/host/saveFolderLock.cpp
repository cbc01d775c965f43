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
    if (file_ < 0)
        file_ = open(path.c_str(), O_RDONLY | flags);
    if (file_ < 0)
        engine::log::warning("the lock {} cannot be opened ({}); a second copy of the game is not kept off "
                             "these saves",
                             path, std::strerror(errno));
    else if (flock(file_, LOCK_EX | LOCK_NB) != 0)
        heldByAnother_ = errno == EWOULDBLOCK;
}

SaveFolderLock::~SaveFolderLock()
{
    if (file_ >= 0)
        close(file_);
}

} // namespace desktop
