#pragma once
// A folder of this process's own under the system's temporary folder, for the files one fuzz input
// is written to and read back from. Removed with the object.
#include <filesystem>
#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Leaves the folder there and empty, as for the first input.
    void Empty() const;

private:
    std::filesystem::path path;
};
