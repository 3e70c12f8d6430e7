#include "engine/core/text_resources.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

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

// The writes of this process that hold a temporary file now, by the count in its name.
struct OwnWrites {
    std::mutex mutex;
    std::set<unsigned long long> open;
    unsigned long long next = 0;
};

OwnWrites& Own() {
    static OwnWrites writes;
    return writes;
}

unsigned long long StartOwnWrite() {
    std::lock_guard<std::mutex> lock(Own().mutex);
    const unsigned long long count = Own().next++;
    Own().open.insert(count);
    return count;
}

void EndOwnWrite(unsigned long long count) {
    std::lock_guard<std::mutex> lock(Own().mutex);
    Own().open.erase(count);
}

bool IsOwnWriteOpen(unsigned long long count) {
    std::lock_guard<std::mutex> lock(Own().mutex);
    return Own().open.count(count) > 0;
}

// The name a temporary file of a write of `file` takes: "<file>.<process id>.<count>.tmp".
std::filesystem::path TemporaryName(const std::filesystem::path& file, pid_t process, unsigned long long count) {
    std::filesystem::path tmp = file;
    tmp += "." + std::to_string(process) + "." + std::to_string(count) + ".tmp";
    return tmp;
}

// Who wrote a temporary file of `file`, read back from its name.
struct TemporaryWriter {
    bool oldName = false;
    pid_t process = 0;
    unsigned long long count = 0;
};

bool ReadNumber(std::string_view& text, auto& number) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

// The writer of `name` when it is a temporary file name of `file` (both plain file names).
std::optional<TemporaryWriter> WriterOf(std::string_view name, const std::string& file) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() < file.size() + kSuffix.size() || !name.starts_with(file) || !name.ends_with(kSuffix))
        return std::nullopt;
    name.remove_prefix(file.size());
    name.remove_suffix(kSuffix.size());
    if (name.empty()) return TemporaryWriter{.oldName = true};
    TemporaryWriter writer;
    if (!name.starts_with('.')) return std::nullopt;
    name.remove_prefix(1);
    if (!ReadNumber(name, writer.process) || writer.process <= 0 || !name.starts_with('.')) return std::nullopt;
    name.remove_prefix(1);
    if (!ReadNumber(name, writer.count) || !name.empty()) return std::nullopt;
    return writer;
}

// A temporary file no write will rename any more: its process has gone, or it is this process's and
// none of its writes holds it.
bool IsStale(const TemporaryWriter& writer) {
    if (writer.oldName) return true;
    if (writer.process == ::getpid()) return !IsOwnWriteOpen(writer.count);
    return ::kill(writer.process, 0) != 0 && errno == ESRCH;
}

// The temporary files of `path` in its folder, each with its writer, in name order.
std::vector<std::pair<std::filesystem::path, TemporaryWriter>> Temporaries(const std::filesystem::path& path) {
    std::vector<std::pair<std::filesystem::path, TemporaryWriter>> found;
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::string file = path.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (std::optional<TemporaryWriter> writer = WriterOf(it->path().filename().string(), file))
            found.emplace_back(path.parent_path() / it->path().filename(), *writer);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

// Creates a temporary file no other write uses, for a write of `path`: -1 with errno set when it
// cannot. A name left by an earlier process with this one's id is passed over.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& tmp, unsigned long long& count) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        count = StartOwnWrite();
        tmp = TemporaryName(path, ::getpid(), count);
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        const int why = errno;
        EndOwnWrite(count);
        errno = why;
        if (why != EEXIST) return -1;
    }
    return -1;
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

std::vector<std::filesystem::path> TextResources::TemporariesOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> names;
    for (const auto& [tmp, writer] : Temporaries(path)) names.push_back(tmp);
    return names;
}

std::vector<std::filesystem::path> TextResources::RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> removed;
    for (const auto& [tmp, writer] : Temporaries(path)) {
        std::error_code ec;
        if (IsStale(writer) && std::filesystem::remove(tmp, ec)) removed.push_back(tmp);
    }
    return removed;
}

bool TextResources::WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error) {
    std::filesystem::path tmp;
    unsigned long long count = 0;
    const int fd = CreateTemporary(path, tmp, count);
    if (fd < 0) {
        SetError(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool saved = WriteAll(fd, text) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && saved) {
        saved = false;
        savedErrno = errno;
    }
    if (!saved) {
        SetError(error, "cannot write " + tmp.string() + ": " + std::strerror(savedErrno));
    } else if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace " + path.string() + ": " + std::strerror(errno));
        saved = false;
    }
    if (!saved) std::remove(tmp.c_str());
    EndOwnWrite(count);
    if (saved) SyncFolder(path.parent_path());
    return saved;
}
