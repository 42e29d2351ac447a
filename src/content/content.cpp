/*
 * Runs the registration steps in a fixed order: the layer matrix and local ads first, then sounds,
 * vehicles, scenery and the rest of the art, with the gameplay scene last.
 */
#include "content/content.h"

#include "content/characters/characters.h"
#include "content/scenery/scenery.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/gameplay_scene.h"
#include "content/scenes/garage/garage_scene.h"
#include "content/scenes/main_menu/main_menu_scene.h"
#include "content/scenes/title_scene.h"
#include "content/sounds/sounds.h"
#include "content/traffic/traffic.h"
#include "content/vehicles/components/components.h"
#include "content/vehicles/trailers/trailers.h"
#include "content/vehicles/trucks/trucks.h"
#include "content/world/world.h"
#include "game/layer_matrix.h"
#include "game/services/local_ads.h"

namespace fw {

// No values pass between the steps here, so a new one that relies on another has to be called
// after it.
void RegisterContent() {
    SetUpLayerMatrix();
    ProvideLocalAds();
    RegisterSounds();
    RegisterTrucks();
    RegisterTrailers();
    RegisterScenery();
    RegisterWorld();
    RegisterTraffic();
    RegisterVehicleComponents();
    RegisterCharacters();
    RegisterMapMarks();
    RegisterTitleScene();
    RegisterMainMenuScene();
    RegisterGarageArt();
    RegisterGameplayScene();
}

}  // namespace fw
