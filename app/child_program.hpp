#pragma once
// Runs another program (no shell in between) and collects what it prints on its standard output.
#include <filesystem>
#include <string>
#include <vector>

struct ChildProgramResult {
    // The program's exit code; -1 when it could not be started or did not exit normally.
    int exitCode = -1;
    std::string output;
};

// Waits for `program` run with `args`; its standard error is discarded.
ChildProgramResult RunChildProgram(const std::filesystem::path& program, const std::vector<std::string>& args);
