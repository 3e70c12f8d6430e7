#include "fuzz/game_start_target.hpp"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "engine/core/debug.hpp"
#include "fuzz/scratch_folder.hpp"

namespace {
// Sends what a run prints to a string for as long as it lives.
class Silenced {
public:
    explicit Silenced(std::ostream& stream) : stream(stream), saved(stream.rdbuf(sink.rdbuf())) {}
    ~Silenced() { stream.rdbuf(saved); }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;
    std::string Text() const { return sink.str(); }

private:
    std::ostream& stream;
    std::ostringstream sink;
    std::streambuf* saved;
};
}  // namespace

std::string FuzzGameStart(std::string_view input) {
    static const ScratchFolder scratch("game-start");
    const std::string folder = scratch.Path().string();
    // The start-up as far as the first screen after it, then a level's first moments.
    const std::vector<std::vector<std::string>> runs = {
        {"--headless", "--mute", "--data-dir", folder},
        {"--headless", "--mute", "--data-dir", folder, "--level", "1", "--frames", "30"}};
    for (const std::vector<std::string>& words : runs) {
        scratch.Empty();
        std::ofstream(scratch.Path() / "settings.json", std::ios::binary)
            .write(input.data(), static_cast<long>(input.size()));
        const Silenced out(std::cout), err(std::cerr);
        LogCapture quiet;
        const CommandLine cl = ParseCommandLine(words);
        if (GameApp(cl).Run() != 0) return "the game did not start on these settings: " + err.Text();
    }
    return "";
}
