#pragma once

#include <filesystem>
#include <string>

#include "engine/core/service.h"

namespace fw {

// What the game knows of the machine. The defaults are the made-up machine on which scripts and tests play.
struct Device : Service {
    int memory_mb = 4096;
    int graphics_memory_mb = 0;  // 0 where the driver does not tell
    int processor_count = 8;
    int processor_mhz = 2000;
    std::string language = "en";        // ISO 639-1
    std::filesystem::path user_folder;  // the profile, photos and logs; empty when nothing is kept

    // Replaces the made-up values by this machine's.
    void Detect();
};

}  // namespace fw
