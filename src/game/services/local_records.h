// The files of the player's own folder that stand where a store's services would. A game that keeps no files has none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

bool HasRecord(std::string_view file_name, std::string_view line);
// Every line, oldest first.
std::vector<std::string> Records(std::string_view file_name);
// A file that cannot be written is logged.
void AddRecord(std::string_view file_name, std::string_view line);

}  // namespace fw
