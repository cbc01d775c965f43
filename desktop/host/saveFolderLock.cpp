#include "host/saveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace desktop {

SaveFolderLock::SaveFolderLock(const std::string& folder)
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (std::filesystem::path(folder) / "save.lock").string();
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file_ < 0)
        file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file_ >= 0 && flock(file_, LOCK_EX | LOCK_NB) != 0)
        heldByAnother_ = errno == EWOULDBLOCK;
}

SaveFolderLock::~SaveFolderLock()
{
    if (file_ >= 0)
        close(file_);
}

} // namespace desktop
