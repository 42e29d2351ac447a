#include "engine/core/log.h"

#include <deque>
#include <fstream>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace fw {
namespace {

constexpr std::size_t kRecentLines = 100;
constexpr std::uintmax_t kMostBytesKept = 1 << 20;  // of the last run's log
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

// The end of a long log, from the first whole line on; that is where whatever went wrong was last told.
void KeepOnlyTheEnd(const std::filesystem::path& file) {
    std::string end(kMostBytesKept, '\0');
    {
        std::ifstream in(file, std::ios::binary);
        in.seekg(-static_cast<std::streamoff>(kMostBytesKept), std::ios::end);
        in.read(end.data(), static_cast<std::streamsize>(end.size()));
        if (!in) return;
    }
    if (const std::size_t line = end.find('\n'); line != std::string::npos) end.erase(0, line + 1);
    std::filesystem::path shorter = file;
    shorter += ".part";
    std::ofstream out(shorter, std::ios::binary | std::ios::trunc);
    out.write(end.data(), static_cast<std::streamsize>(end.size()));
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(shorter, file, error);
    if (!out || error) std::filesystem::remove(shorter, error);  // the whole of it stays
}

// So that the record of a run survives the next start, which is when a player goes looking for it.
void KeepLastRunsLog(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    std::filesystem::path old = file.parent_path() / file.stem();
    old += ".old";
    old += file.extension();
    std::filesystem::rename(file, old, error);
    if (!error && std::filesystem::file_size(old, error) > kMostBytesKept && !error) KeepOnlyTheEnd(old);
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
    KeepLastRunsLog(file);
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
