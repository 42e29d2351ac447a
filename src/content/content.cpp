#include "content/content.h"

#include "content/scenes/title_scene.h"
#include "content/sounds/sounds.h"
#include "game/layer_matrix.h"

namespace fw {

void RegisterContent() {
    SetUpLayerMatrix();
    RegisterSounds();
    RegisterTitleScene();
}

}  // namespace fw
