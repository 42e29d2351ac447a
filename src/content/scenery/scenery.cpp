/*
 * Gathers all the scenery's registrations behind RegisterScenery. Each one ties a name to a
 * function that fills in a root object, so nothing is built here; a facility takes shape when its
 * name is asked for.
 */
#include "content/scenery/scenery.h"

#include "content/scenery/facilities/facilities.h"
#include "content/scenery/landmarks/landmarks.h"
#include "content/scenery/liveries.h"
#include "content/scenery/markers.h"
#include "content/scenery/props.h"
#include "content/scenery/samples.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

void RegisterFacilities() {
    Art& art = The<Art>();
    art.RegisterObject("Facilities/fuel", BuildFuelStation);
    art.RegisterObject("Facilities/service", BuildServiceGarage);
    art.RegisterObject("Facilities/motel", BuildMotel);
    art.RegisterObject("Facilities/diner", BuildDiner);
    art.RegisterObject("Facilities/wash", BuildTruckWash);
    art.RegisterObject("Facilities/weighbridge", BuildWeighbridge);
    art.RegisterObject("Facilities/police", BuildPoliceCheck);
    art.RegisterObject("Facilities/toll", BuildTollLane);
    art.RegisterObject("Facilities/speed_camera", BuildSpeedCamera);
    // The name says where the terminal stands and the point says where its ferry goes, so the two
    // are opposites.
    art.RegisterObject("Facilities/ferry_london",
                       [](Object& root) { BuildFerryTerminal(root, PointKind::kFerryToFrance); });
    art.RegisterObject("Facilities/ferry_france",
                       [](Object& root) { BuildFerryTerminal(root, PointKind::kFerryToLondon); });
    // One warehouse for each company name, from "Facilities/warehouse0" upwards. The id is
    // captured by value, as the loop is long over when a builder runs.
    for (int id = 0; id < Company::kNameCount; ++id)
        art.RegisterObject(fmt::format("Facilities/warehouse{}", id), [=](Object& root) { BuildWarehouse(root, id); });
}

}  // namespace

void RegisterScenery() {
    RegisterFacilities();
    RegisterLandmarks();
    RegisterJobMarkers();
    RegisterProps();
    RegisterScenerySamples();
}

}  // namespace fw
