#pragma once

namespace fw {

// Stands behind both ad services, and shows cards of the game's own in place of ads. Under an empty id nothing is
// ever ready.
void ProvideLocalAds();

}  // namespace fw
