#pragma once
// The game started on any settings.json: it opens on its first screen and starts a level without a
// fault, whatever the stored values (progress, page, counters, game speed, stars) hold.
#include <string>
#include <string_view>

std::string FuzzGameStart(std::string_view input);
