#include "game/services/local_records.h"

#include <fstream>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace fw {

bool HasRecord(std::string_view file_name, std::string_view line) {
    const std::filesystem::path& folder = The<Device>().user_folder;
    if (folder.empty()) return false;
    std::ifstream file(folder / file_name);
    for (std::string record; std::getline(file, record);)
        if (record == line) return true;
    return false;
}

void AddRecord(std::string_view file_name, std::string_view line) {
    const std::filesystem::path& folder = The<Device>().user_folder;
    if (folder.empty()) return;
    std::ofstream file(folder / file_name, std::ios::app);
    if (!(file << line << '\n' << std::flush)) LogWarning("{}: cannot be written", (folder / file_name).string());
}

}  // namespace fw
