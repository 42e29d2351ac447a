#pragma once

namespace fw {

class Object;

// The texture "Menu/europe": coasts and motorways.
void RegisterCityChoiceMap();
// A button for each city, where it lies on the picture that shows that texture.
void AddCityButtons(Object& map);

}  // namespace fw
