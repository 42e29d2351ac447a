/*
 * Reads the real machine through Linux and the environment: sysconf for memory, /proc/cpuinfo for
 * the clock and the locale variables for the language.
 */
#include "engine/core/device.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/text.h"

namespace fw {
namespace {

int ProcessorMhz() {
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);)
        if (line.starts_with("cpu MHz")) return static_cast<int>(ParseReal(Trim(Split(line, ':').back())).value_or(0));
    // No such line, or one that does not parse, leaves the speed at 0.
    return 0;
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        // "de_DE.UTF-8" gives "de". A set variable such as "C" settles on "en" without trying the
        // next.
        return std::string(language.size() == 2 ? language : "en");
    }
    return "en";
}

}  // namespace

void Device::Detect() {
    // The shift comes last and turns bytes into megabytes: 2097152 pages of 4096 bytes give 8192.
    memory_mb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
    processor_count = static_cast<int>(std::thread::hardware_concurrency());
    processor_mhz = ProcessorMhz();
    language = SystemLanguage();
}

}  // namespace fw
