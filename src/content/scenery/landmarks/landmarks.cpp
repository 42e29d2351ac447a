/*
 * Registers one art object for each city, with a builder that lays down the city's landmark and
 * then lights it. The city's id picks the function from the table by position alone, so the table
 * must keep the order of the ids. A city without an entry would leave a null pointer there for
 * AddFloodlit to call.
 */
#include "content/scenery/landmarks/landmarks.h"

#include "content/scenery/model.h"
#include "engine/scene/art.h"
#include "game/profile/city.h"

namespace fw {
namespace {

constexpr std::uint8_t kFloodlitGlow = 34;

// By city id.
constexpr void (*kLandmarks[kCityCount])(Model&) = {
    AddWindmill,                 // Amsterdam
    AddWhiteTownHall,            // Arad
    AddSpiredBasilica,           // Barcelona
    AddColumnedGate,             // Berlin
    AddBellGate,                 // Bordeaux
    AddAtomSculpture,            // Bruxelles
    AddSteppedPalace,            // Bucharest
    AddDomedParliament,          // Budapest
    AddOldExchange,              // Copenhagen
    AddBankTowers,               // Frankfurt
    AddHarbourConcertHall,       // Hamburg
    AddWaterfrontOffices,        // Liverpool
    AddClockTowerAndParliament,  // London
    AddTwinDomedCathedral,       // Munich
    AddIronTower,                // Paris
    AddTwinSpiredChurch,         // Prague
    AddThreeCrownsHall,          // Stockholm
    AddCampanile,                // Venezia
    AddPalaceTower,              // Warsaw
    AddFerrisWheel,              // Wien
    AddHilltopBasilica,          // Lyon
};

// The building comes first because the two passes after it start at vertex 0 and change what the
// model already holds.
void AddFloodlit(Model& model, CityId city) {
    kLandmarks[city](model);
    model.ShadeByHeight(0, 0, 0.82, 18);
    // Taking the larger value lifts dull stone to 34 and leaves parts that already glow more
    // strongly as they are.
    model.Edit(0, [](Vertex& vertex) { vertex.finish.glow = std::max(vertex.finish.glow, kFloodlitGlow); });
}

}  // namespace

void RegisterLandmarks() {
    for (CityId city = 0; city < kCityCount; ++city) {
        const std::string path = fmt::format("Landmarks/{}", CityName(city));
        The<Art>().RegisterObject(path, [=](Object& root) {
            AttachModel(
                root, path, [=](Model& model) { AddFloodlit(model, city); }, INFINITY);
        });
    }
}

}  // namespace fw
