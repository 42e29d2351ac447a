// What every truck is fitted with when it is assembled: the art under "VehicleComponents/".
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/scene/art.h"

namespace fw {

class MeshBuilder;
class MeshRenderer;

void RegisterVehicleComponents();

namespace components {

void RegisterLamps();
void RegisterCabInstruments();
void RegisterEffects();
void RegisterWipers();
void RegisterAccessories();
void RegisterDoor();

void Register(std::string_view name, Prefab prefab);

// All who ask by the same name share one.
std::shared_ptr<Material> SharedMaterial(std::string_view name, const std::function<Material()>& describe);
// Lit, with the colours and finishes of its vertices.
std::shared_ptr<Material> PlainMaterial();
// A small part, which casts no shadow. Its mesh is built once for each name.
MeshRenderer& AddPart(Object& object, std::string_view name, const std::function<void(MeshBuilder&)>& build,
                      std::shared_ptr<Material> material = PlainMaterial());

}  // namespace components
}  // namespace fw
