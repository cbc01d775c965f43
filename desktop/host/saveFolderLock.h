#pragma once

#include <string>

namespace desktop {

/// Keeps a second copy of the game off the save folder that this one plays on: each would write what it holds
/// over the other's progress. The system lets the lock go when the process ends, however it ends.
class SaveFolderLock {
public:
    /// Makes the folder if need be. Where no lock can be made, as in a folder that cannot be written, nothing
    /// is locked, which is said in one line, and the game plays on with what it can read.
    explicit SaveFolderLock(const std::string& folder);
    ~SaveFolderLock();

    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    bool heldByAnother() const { return heldByAnother_; }

private:
    int file_ = -1;
    bool heldByAnother_ = false;
};

} // namespace desktop
