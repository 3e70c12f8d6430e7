#pragma once
// Runs the built game (TB_GAME_EXE) headless, as a script would, and collects what it says.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/files.hpp"

namespace test_files {
struct GameRun {
    int exitCode;
    std::string out;
    std::string err;
};

// `args` are passed through the shell as they are. Without `dataDir` the run gets a fresh data
// folder of its own, removed afterwards.
inline GameRun RunGame(const std::string& args, const std::filesystem::path& dataDir = {}) {
    const std::filesystem::path scratch = MakeTempFolder("tb-run");
    const std::filesystem::path data = dataDir.empty() ? scratch / "data" : dataDir;
    const std::filesystem::path errFile = scratch / "stderr.txt";
    std::string command = std::string(TB_GAME_EXE) + " --headless --data-dir '" + data.string() + "' " + args + " 2>'" +
                          errFile.string() + "'";
    GameRun run{-1, "", ""};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.err = ReadAll(errFile);
    std::filesystem::remove_all(scratch);
    return run;
}
}  // namespace test_files
