#pragma once

namespace fw {

// One step round a ring of `count` places.
constexpr int Stepped(int place, bool forwards, int count) { return (place + (forwards ? 1 : count - 1)) % count; }

}  // namespace fw
