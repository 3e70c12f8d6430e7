#pragma once
// "levels add RECORD.json" with any record text: the level file either gains the level and still
// reads, or stays exactly as it was.
#include <string>
#include <string_view>

std::string FuzzLevelRecord(std::string_view input);
