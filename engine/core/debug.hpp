#pragma once
// The debug log. Every entry goes to the registered sinks; a run can also write it to a file as
// "info <text>", "warning <text>" or "error <text>" lines. Tests capture it with LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Sends every entry to a file as well (truncates it); false when the file cannot be opened.
// Entries written to the file or echoed have control characters escaped (one entry, one line).
bool OpenLogFile(const std::string& path);
void CloseLogFile();
// Why the log file could not be opened or written (the first failure), or "" when all went well.
std::string LogFileError();
// Also echo entries to stderr (off by default; the app turns it on for warnings and errors).
void SetEchoLevel(LogLevel minimum, bool enabled);

const char* LevelName(LogLevel level);
}  // namespace Debug

// Records every entry written while it lives (nestable).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    // Number of entries whose text equals `text` exactly.
    int Count(std::string_view text) const;
    // Number of entries whose text contains `part`.
    int CountContaining(std::string_view part) const;
    int CountLevel(LogLevel level) const;
    bool Contains(std::string_view part) const { return CountContaining(part) > 0; }
    void Clear() { entries.clear(); }

private:
    friend void Debug::Write(LogLevel, std::string_view);
    std::vector<LogEntry> entries;
};
