/*
 * Publishes the road graph and gives the engine a builder for each scene name. The loader's
 * builder fills its scene directly, while each region has three prepared scenes: the region itself
 * and its "_A" and "_B" details.
 */
#include "content/world/world.h"

#include "content/world/plan/europe.h"
#include "content/world/region_scenes.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel_file.h"
#include "game/ui/panel_bindings.h"
#include "game/world/load_gameplay.h"
#include "game/world/regions.h"

namespace fw {
namespace {

void BuildLoader(Scene&) {
    Object& loader = NewObject("Loader");
    loader.Add<LoadGameplay>();
    ui::LoadPanels(loader, "loading.yaml", PanelBindings());
}

}  // namespace

void RegisterWorld() {
    Provide<Roads>([]() -> const RoadGraph& { return TheEurope().graph; });
    Scenes& scenes = The<Scenes>();
    scenes.Register("LoadGameplay", BuildLoader);
    for (int region = 1; region <= kRegionCount; ++region) {
        // Regions count from 1. `region` is captured by value, so each stored function keeps its
        // own number after the loop has moved on.
        scenes.RegisterPrepared(RegionScene(region), [region] { return PrepareRegion(region); });
        scenes.RegisterPrepared(RegionScene(region) + "_A", [region] { return PrepareStreetDetail(region); });
        scenes.RegisterPrepared(RegionScene(region) + "_B", [region] { return PrepareLivingDetail(region); });
    }
}

}  // namespace fw
