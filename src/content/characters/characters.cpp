#include "content/characters/characters.h"

#include "engine/scene/art.h"

namespace fw {

void RegisterCharacters() { The<Art>().RegisterObject("VehicleComponents/driver0", BuildSeatedDriver); }

}  // namespace fw
