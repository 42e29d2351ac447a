/*
 * Hands the art registry the two driver builders under their lookup names.
 */
#include "content/characters/characters.h"

#include "engine/scene/art.h"

namespace fw {

void RegisterCharacters() {
    The<Art>().RegisterObject("VehicleComponents/driver0", BuildSeatedDriver);
    The<Art>().RegisterObject("Characters/driver", BuildWalkingDriver);
}

}  // namespace fw
