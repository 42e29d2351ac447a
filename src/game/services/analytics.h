#pragma once

#include <map>
#include <string>

namespace fw {

// PENDING: hands an event to the analytics service.
inline void SendAnalyticsEvent(const std::string& /*name*/, const std::map<std::string, int>& /*values*/) {}

}  // namespace fw
