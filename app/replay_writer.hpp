#pragma once
// Writes a replay (app/replay.hpp) as the run goes; every frame's lines are flushed at once, so what
// was played survives a crash of the game.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/replay.hpp"

class ReplayWriter {
public:
    ReplayWriter() = default;
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    // False, with `error`, when the file cannot be created.
    bool Open(const std::filesystem::path& file, const ReplayHeader& header, std::string* error);
    // Once per frame, before its events; writes the frame time when it changed, and a mark now and then.
    void BeginFrame(int frame, float realDeltaTime);
    void Event(int frame, const InputEvent& event);
    // The last line; closes the file.
    void End(int frames, const nlohmann::json& result);
    // Why a write failed (the first failure), or "".
    const std::string& WriteError() const { return writeError; }

private:
    void Line(const nlohmann::ordered_json& line);

    // Frames between two marks when nothing else is written.
    static constexpr int kMarkEvery = 60;

    std::FILE* out = nullptr;
    std::optional<float> lastDeltaTime;
    int lastLineFrame = -1;
    std::string writeError;
};
