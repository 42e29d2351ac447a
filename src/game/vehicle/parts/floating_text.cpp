/*
 * Gathers the texts below the object once, on creation, then in each late frame copies the main
 * camera's rotation and rescales the object by its distance.
 */
#include "game/vehicle/parts/floating_text.h"

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/object.h"

namespace fw {
namespace {

constexpr double kTrueSizeUpTo = 18;  // metres; from further away it keeps its size on the screen

}  // namespace

void FloatingText::OnCreate() {
    for (TextMesh* text : Owner().AllInTree<TextMesh>()) texts_.emplace_back(text);
}

void FloatingText::SetText(std::string_view text) {
    for (TextMesh* mesh : texts_) mesh->SetText(text);
}

void FloatingText::OnLateFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const double distance = glm::distance(camera->Owner().Position(), Owner().Position());
    Owner().SetRotation(camera->Owner().Rotation());
    // At 36 m the scale is 36 / 18 = 2, which makes up for perspective; within 18 m it stays 1.
    Owner().SetLocalScale(Vec3(std::max(1.0, distance / kTrueSizeUpTo)));
}

}  // namespace fw
