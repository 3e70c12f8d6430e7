/*
 * Opens the file anew for each line, in append mode, and warns only at the first failure.
 */
#include "services/json_lines_file.hpp"

#include <fstream>

#include "engine/core/app_paths.hpp"
#include "engine/core/debug.hpp"

void JsonLinesFile::Append(const nlohmann::json& line) {
    const std::filesystem::path path = AppPaths::DataFolder() / fileName;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::app);
    out << line.dump() << '\n';
    // Flushing before the stream is tested lets errors in the buffered write show up in the check.
    out.flush();
    if (out || reportedFailure) return;
    reportedFailure = true;
    Debug::LogWarning("Cannot write the service file " + path.string() + "; its events are lost");
}
