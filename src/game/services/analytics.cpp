/*
 * Records an event as its name followed by key=value pairs, which std::map yields in key order.
 */
#include "game/services/analytics.h"

#include "game/services/local_records.h"

namespace fw {

void SendAnalyticsEvent(const std::string& name, const std::map<std::string, int>& values) {
    std::string line = name;
    for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
    AddRecord("analytics.txt", line);
}

}  // namespace fw
