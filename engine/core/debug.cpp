/*
 * Sends each log entry to the live captures, then to the log file and stderr if they are in use.
 * The sinks share one state object, which the Debug functions and LogCapture both change. Captures
 * hold the raw text, while the file and the echo get a single escaped line.
 */
#include "engine/core/debug.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/printable_text.hpp"

namespace {
struct LogState {
    std::vector<LogCapture*> captures;
    std::FILE* file = nullptr;
    std::string fileError;
    bool echo = false;
    LogLevel echoMinimum = LogLevel::Warning;
};
// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

namespace Debug {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Write(LogLevel level, std::string_view text) {
    auto& s = State();
    for (LogCapture* c : s.captures) c->entries.push_back({level, std::string(text)});
    // Skips the formatting when neither the file nor the echo would take the line. The level
    // comparison relies on the enum running from Info up to Error.
    if (!s.file && !(s.echo && level >= s.echoMinimum)) return;
    // Each entry stays one line, and a level file's text cannot drive the terminal.
    const std::string line = std::string(LevelName(level)) + " " + PrintableText(text) + "\n";
    // Flushed line by line, so earlier entries are on record if the program dies. After the first
    // failure fileError is no longer empty, which ends writing to the file and preserves the
    // original reason.
    if (s.file && s.fileError.empty() && (std::fputs(line.c_str(), s.file) == EOF || std::fflush(s.file) == EOF))
        s.fileError = std::strerror(errno);
    if (s.echo && level >= s.echoMinimum) std::fputs(line.c_str(), stderr);
}

void Log(std::string_view text) { Write(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { Write(LogLevel::Error, text); }

bool OpenLogFile(const std::string& path) {
    CloseLogFile();
    // Cleared after closing, so a failure to close the previous file is not blamed on the new one.
    State().fileError.clear();
    State().file = std::fopen(path.c_str(), "w");
    if (!State().file) {
        State().fileError = std::strerror(errno);
        return false;
    }
    return true;
}

void CloseLogFile() {
    // Closing can fail too; its reason is kept unless an earlier one is already stored.
    if (State().file && std::fclose(State().file) != 0 && State().fileError.empty())
        State().fileError = std::strerror(errno);
    State().file = nullptr;
}

std::string LogFileError() { return State().fileError; }

void SetEchoLevel(LogLevel minimum, bool enabled) {
    State().echo = enabled;
    State().echoMinimum = minimum;
}
}  // namespace Debug

// The list holds this object's address, which is why a capture cannot be copied.
LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& c = State().captures;
    // Removed by value, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.text == text; }));
}

int LogCapture::CountContaining(std::string_view part) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const LogEntry& e) { return e.text.find(part) != std::string::npos; }));
}

int LogCapture::CountLevel(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}
