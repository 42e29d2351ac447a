#pragma once

namespace fw {

// Says which of the game's layers meet. Call it before there are colliders.
void SetUpLayerMatrix();

}  // namespace fw
