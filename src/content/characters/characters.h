#pragma once

namespace fw {

class Object;

// "VehicleComponents/driver0" and "Characters/driver".
void RegisterCharacters();

// At the wheel of the truck on whose seat `root` is put, and climbing out and in as the bools "exit" and "enter" ask.
void BuildSeatedDriver(Object& root);
void BuildWalkingDriver(Object& root);

}  // namespace fw
