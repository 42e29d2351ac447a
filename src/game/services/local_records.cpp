/*
 * Keeps text files in the player's folder, one record to a line, appended at the end and read back
 * whole at each query. Without a user folder, reads find nothing and writes are dropped without a
 * message.
 */
#include "game/services/local_records.h"

#include <fstream>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace fw {

bool HasRecord(std::string_view file_name, std::string_view line) {
    const std::vector<std::string> records = Records(file_name);
    // Only a whole line that matches exactly counts.
    return std::ranges::find(records, line) != records.end();
}

std::vector<std::string> Records(std::string_view file_name) {
    const std::filesystem::path& folder = The<Device>().user_folder;
    if (folder.empty()) return {};
    std::ifstream file(folder / file_name);
    std::vector<std::string> records;
    // A file that does not exist yet fails the first read, which gives an empty list.
    for (std::string record; std::getline(file, record);) records.push_back(record);
    return records;
}

void AddRecord(std::string_view file_name, std::string_view line) {
    const std::filesystem::path& folder = The<Device>().user_folder;
    if (folder.empty()) return;
    std::ofstream file(folder / file_name, std::ios::app);
    // The flush brings a failed write to light here, while it can still be logged.
    if (!(file << line << '\n' << std::flush)) LogWarning("{}: cannot be written", (folder / file_name).string());
}

}  // namespace fw
