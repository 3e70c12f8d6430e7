#include "engine/core/text_resources.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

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

std::optional<std::string> TextResources::ReadFile(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        SetError(error, path.string() + " is a folder");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        SetError(error, "cannot read " + path.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

std::filesystem::path TextResources::TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

bool TextResources::WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                                        std::string* error) {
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
