/*
 * Creates, clears and deletes a temporary folder with the process id in its name, so fuzzers
 * running side by side keep their files apart.
 */
#include "fuzz/scratch_folder.hpp"

#include <unistd.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& name)
    : path(fs::temp_directory_path() / ("tb-fuzz-" + name + "-" + std::to_string(::getpid()))) {
    Empty();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void ScratchFolder::Empty() const {
    fs::remove_all(path);
    fs::create_directories(path);
}
