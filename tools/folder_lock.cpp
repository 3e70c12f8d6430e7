/*
 * Opens a folder and takes an exclusive flock on it, keeping the descriptor as the proof of
 * holding it; closing that descriptor releases the lock.
 */
#include "tools/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path opened = folder.empty() ? "." : folder;
    fd = ::open(opened.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the folder " + opened.string() + " to lock it: " + std::strerror(errno);
        return;
    }
    int locked;
    // A signal can interrupt the wait, which is no failure, so it is tried again.
    do locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        error = "cannot lock the folder " + opened.string() + ": " + std::strerror(errno);
        ::close(fd);
        // Held() reads the descriptor, so it must be negative after a failure; this also stops the
        // destructor closing it twice.
        fd = -1;
    }
}

FolderLock::~FolderLock() {
    if (fd >= 0) ::close(fd);
}
