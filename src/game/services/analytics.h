#pragma once

#include <map>
#include <string>

namespace fw {

// It goes no further than a line in the player's own analytics.txt.
void SendAnalyticsEvent(const std::string& name, const std::map<std::string, int>& values);

}  // namespace fw
