#pragma once
// Built-in text resources by name: "<resource folder>/<name>.txt" (the level file is "dat").
// Also the file helpers the stored settings and the authoring tools share.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class TextResources {
public:
    // The resource's text, or nothing when the name is unsafe or the file cannot be read.
    static std::optional<std::string> Load(const std::string& name);
    // The file an authoring tool rewrites for this resource.
    static std::filesystem::path SourcePath(const std::string& name);

    // Whole-file read; nothing when the file cannot be opened or read (`error` says why).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
    // Replaces `path` so that a crash at any moment leaves either the old or the new content:
    // writes "<path>.tmp" in the same folder, flushes it to disk, then renames it over `path`.
    static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                                    std::string* error = nullptr);
    // The temporary file WriteFileAtomically uses for `path`.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};
