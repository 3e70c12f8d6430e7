#pragma once
// Holds a folder locked, for as long as it lives, against the other processes that lock it too, so
// that reading a file in it, changing it and writing it back happens as one step. The lock is
// advisory (flock on the folder itself, so no lock file is left beside the data) and goes with the
// process however it ends.
#include <filesystem>
#include <string>

class FolderLock {
public:
    // Waits until no other process holds the folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when the folder could not be opened or locked; Error() says why.
    bool Held() const { return fd >= 0; }
    const std::string& Error() const { return error; }

private:
    int fd = -1;
    std::string error;
};
