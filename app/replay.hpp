#pragma once
// A recorded run: what it was played with (game version, level file, level, seed, the data folder's
// settings files, screen) and, frame by frame, the real time each frame took and every input event
// it applied. The file is JSON lines, written while the run goes (ReplayWriter), so a run that
// crashed can still be replayed up to the crash:
//   {"replay":"tank-battle","format":1,"version":...,"levelFile":...,"level":1,"curtain":true,"window":true,...}
//   {"f":1,"dt":0.016666668}                  the real frame time from frame 1 on
//   {"f":12,"e":"axis","axis":0,"value":0.5}  an input event applied in frame 12
//   {"f":600}                                  frame 600 was played
//   {"end":1271,"result":{...}}                the run's frame count and result line
// Frames count from 1, as the engine's frame counter does.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.hpp"

struct ReplayHeader {
    std::string version;
    std::string levelFileHash;
    // The level the run was started on; absent when it opened on the start-up screen.
    std::optional<int> level;
    // The level was opened through the loading curtain (the window's way), not built at once.
    bool throughCurtain = false;
    // The run was played in the window (a player watched: the match waited for the first touch).
    bool window = false;
    unsigned seed = 0;
    bool offline = false;
    // The data folder's files that steer play (settings, service settings), by name, as they were
    // at the start of the run; a file that was not there is not listed.
    std::map<std::string, std::string> dataFiles;
    int screenWidth = 0;
    int screenHeight = 0;
};

struct ReplayFrame {
    float realDeltaTime = 1.f / 60.f;
    std::vector<InputEvent> events;
};

struct Replay {
    static constexpr const char* kMagic = "tank-battle";
    static constexpr int kFormat = 1;
    // Four hours of frames: more is not a run of this game.
    static constexpr int kMostFrames = 60 * 60 * 60 * 4;

    ReplayHeader header;
    // Indexed by frame number; frames[0] is never played.
    std::vector<ReplayFrame> frames{1};
    // The recorded run's result line; absent when the recording stopped without an end (a crash).
    std::optional<nlohmann::json> result;

    int FrameCount() const { return static_cast<int>(frames.size()) - 1; }

    // Nothing, with `error` saying what and on which line, for a text that is not a replay.
    static std::optional<Replay> FromText(std::string_view text, std::string* error);
    static std::optional<Replay> Read(const std::filesystem::path& file, std::string* error);

    // The level file's fingerprint a recording keeps: 16 hex digits, or "unreadable".
    static std::string LevelFileHash(const std::filesystem::path& file);

    // The lines of the format, for the writer; members in the order shown above.
    static nlohmann::ordered_json HeaderLine(const ReplayHeader& header);
    static nlohmann::ordered_json FrameTimeLine(int frame, float realDeltaTime);
    static nlohmann::ordered_json EventLine(int frame, const InputEvent& event);
    static nlohmann::ordered_json MarkLine(int frame);
    static nlohmann::ordered_json EndLine(int frames, const nlohmann::json& result);
};
