#include "engine/core/text_resources.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/app_paths.hpp"

namespace {
// A name is a relative path inside the resource folder: no absolute paths, no "..".
bool IsSafeName(const std::string& name) {
    if (name.empty()) return false;
    std::filesystem::path p(name);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool WriteAll(int fd, std::string_view text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string NotRegularText(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    const char* kind = S_ISFIFO(mode)   ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "not a plain file";
    return std::string("is not a regular file (it is ") + kind + ")";
}

std::string TooLargeText(const std::filesystem::path& path, std::size_t limit) {
    return path.string() + " is larger than the " + TextResources::SizeText(limit) + " limit for this file";
}

std::optional<std::string> ReadOpened(int fd, const std::filesystem::path& path, std::size_t limit,
                                      std::string* error) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        SetError(error, "cannot read " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, path.string() + " " + NotRegularText(st.st_mode));
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        SetError(error, TooLargeText(path, limit));
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t used = 0;
    // One byte past the limit tells a file that grew while it was read from one that did not.
    for (;;) {
        if (used == text.size()) {
            if (used > limit) {
                SetError(error, TooLargeText(path, limit));
                return std::nullopt;
            }
            text.resize(std::min(limit + 1, std::max<std::size_t>(used * 2, 4096)));
        }
        ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, "cannot read " + path.string() + ": " + std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > limit) {
        SetError(error, TooLargeText(path, limit));
        return std::nullopt;
    }
    text.resize(used);
    return text;
}

// Makes the rename itself durable; failure here is not fatal (the data is already in place).
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::optional<std::string> TextResources::Load(const std::string& name) {
    if (!IsSafeName(name)) return std::nullopt;
    return ReadFile(SourcePath(name));
}

std::filesystem::path TextResources::SourcePath(const std::string& name) {
    return AppPaths::ResourceFolder() / (name + ".txt");
}

std::optional<std::string> TextResources::ReadFile(const std::filesystem::path& path, std::string* error,
                                                   std::size_t limit) {
    // The kind is checked before opening too: opening a device can have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        SetError(error, path.string() + " " + NotRegularText(st.st_mode));
        return std::nullopt;
    }
    // Non-blocking, so that a FIFO put in the file's place cannot hold the read up.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::optional<std::string> text = ReadOpened(fd, path, limit, error);
    ::close(fd);
    return text;
}

std::string TextResources::SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024, kMiB = kKiB * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::filesystem::path TextResources::TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

bool TextResources::RemoveStaleTemporary(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(TemporaryPathFor(path), ec);
}

bool TextResources::WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error) {
    const std::filesystem::path tmp = TemporaryPathFor(path);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        savedErrno = errno;
    }
    if (!written) {
        SetError(error, "cannot write " + tmp.string() + ": " + std::strerror(savedErrno));
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace " + path.string() + ": " + std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}
