#include "engine/core/log.h"

#include <deque>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace fw {
namespace {

constexpr std::size_t kRecentLines = 100;
constexpr const char* kPattern = "%H:%M:%S.%e %^%l%$: %v";

struct Log {
    Log() {
        logger.set_pattern(kPattern);
        logger.flush_on(spdlog::level::info);
        terminal->set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::logger logger{"game", terminal};
    std::deque<std::string> recent;
};

Log& TheLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.logger.log(ToSpdlog(level), line);
    log.recent.emplace_back(line);
    if (log.recent.size() > kRecentLines) log.recent.pop_front();
}

void SetTerminalLogLevel(LogLevel level) { TheLog().terminal->set_level(ToSpdlog(level)); }

void SetLogFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), /*truncate=*/true);
        sink->set_pattern(kPattern);
        Log& log = TheLog();
        const std::lock_guard lock(log.mutex);
        log.logger.sinks() = {log.terminal, sink};
        // A full disk must not fill the terminal with complaints about the log.
        log.logger.set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& error) {
        LogInfo("No log file: {}", error.what());
    }
}

std::vector<std::string> RecentLogLines() {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    return {log.recent.begin(), log.recent.end()};
}

}  // namespace fw
