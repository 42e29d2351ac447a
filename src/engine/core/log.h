// The developers' log. Players are told things by popups and panels. Safe to call from any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace fw {

enum class LogLevel { kInfo, kWarning, kError };

void WriteLog(LogLevel level, std::string_view line);
// Lines below this level stay off the terminal. It starts at warnings.
void SetTerminalLogLevel(LogLevel level);
// From now on every line also goes to this file. What it held is moved to its ".old" twin first ("log.old.txt" for
// "log.txt"), of which the last megabyte is kept. A file that cannot be opened is no error.
void SetLogFile(const std::filesystem::path& file);
// The last hundred lines, oldest first.
std::vector<std::string> RecentLogLines();

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace fw
