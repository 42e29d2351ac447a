#pragma once

namespace fw {

// "Props/...": what stands in the country, and the small things that move.
void RegisterProps();

}  // namespace fw
