#include "content/content.h"
#include "game/layer_matrix.h"

namespace fw {

void RegisterContent() { SetUpLayerMatrix(); }

}  // namespace fw
