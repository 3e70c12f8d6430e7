/*
 * Appends one JSON line at a time to the file. Open comes first, then BeginFrame and Event for
 * each frame, and End last. After a failed write the later lines are dropped, and the first reason
 * is kept.
 */
#include "app/replay_writer.hpp"

#include <cerrno>
#include <cstring>

ReplayWriter::~ReplayWriter() {
    if (out) std::fclose(out);
}

bool ReplayWriter::Open(const std::filesystem::path& file, const ReplayHeader& header, std::string* error) {
    out = std::fopen(file.c_str(), "w");
    if (!out) {
        if (error) *error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    Line(Replay::HeaderLine(header));
    return writeError.empty();
}

void ReplayWriter::BeginFrame(int frame, float realDeltaTime) {
    // lastDeltaTime starts empty, so the first frame always writes its time. If the time then
    // stays the same and no events come, marks follow at frames 61, 121 and so on.
    if (lastDeltaTime != realDeltaTime) {
        lastDeltaTime = realDeltaTime;
        Line(Replay::FrameTimeLine(frame, realDeltaTime));
        lastLineFrame = frame;
    } else if (frame - lastLineFrame >= kMarkEvery) {
        Line(Replay::MarkLine(frame));
        lastLineFrame = frame;
    }
}

void ReplayWriter::Event(int frame, const InputEvent& event) {
    Line(Replay::EventLine(frame, event));
    lastLineFrame = frame;
}

void ReplayWriter::End(int frames, const nlohmann::json& result) {
    Line(Replay::EndLine(frames, result));
    if (out && std::fclose(out) != 0 && writeError.empty()) writeError = std::strerror(errno);
    out = nullptr;
}

void ReplayWriter::Line(const nlohmann::ordered_json& line) {
    if (!out || !writeError.empty()) return;
    // Invalid UTF-8 in an event's text is replaced; by default dump would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (std::fputs(text.c_str(), out) == EOF || std::fflush(out) == EOF) writeError = std::strerror(errno);
}
