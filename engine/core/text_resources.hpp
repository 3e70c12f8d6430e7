#pragma once
// Built-in text resources by name: "<resource folder>/<name>.txt" (the level file is "dat").
// Also the file helpers the stored settings and the authoring tools share.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextResources {
public:
    // The resource's text, or nothing when the name is unsafe or the file cannot be read.
    static std::optional<std::string> Load(const std::string& name);
    // The file an authoring tool rewrites for this resource.
    static std::filesystem::path SourcePath(const std::string& name);

    // Level files and level records are read up to this size.
    static constexpr std::size_t kLevelFileLimit = std::size_t{64} << 20;

    // Whole-file read of a regular file of at most `limit` bytes; nothing when the file cannot be
    // opened or read, is not a regular file (a folder, a device, a FIFO) or is larger (`error` says
    // why, naming the limit). Never waits for a writer and never reads more than `limit` + 1 bytes.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr,
                                               std::size_t limit = kLevelFileLimit);
    // Replaces `path` so that a crash at any moment leaves either the old or the new content, and
    // writers saving the same file at once leave the whole text of one of them: each write creates a
    // temporary file of its own in the same folder, "<path>.<process id>.<count>.tmp", flushes it to
    // disk, then renames it over `path`.
    static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                                    std::string* error = nullptr);
    // Every temporary file of a write of `path` now in its folder, finished or not, in name order;
    // also "<path>.tmp", the one name earlier versions of the game used.
    static std::vector<std::filesystem::path> TemporariesOf(const std::filesystem::path& path);
    // Removes the temporary files of `path` left behind by writes killed before their rename: those
    // of processes no longer running, this process's own that no write of it is using, and
    // "<path>.tmp". Those of a write still going on are left to it. Returns the ones removed.
    static std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& path);
    // "64 MiB", "1 MiB", "512 bytes".
    static std::string SizeText(std::size_t bytes);
};
