#pragma once
// settings.json as the game finds it at start: whatever the file holds, the game starts, and what it
// then saves reads back to the same values (nothing it writes is unreadable by it).
#include <string>
#include <string_view>

std::string FuzzSettingsFile(std::string_view input);
