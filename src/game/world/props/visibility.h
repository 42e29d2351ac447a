// Props that decide what is drawn.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

class MeshRenderer;

// A detail that weak devices do without.
class AutoDestroy : public Component {
    void OnStart() override;
};

// Hides a tree of objects while something is in its trigger.
class DisableObjects : public Component {
public:
    explicit DisableObjects(Object& the_object) : the_object_(the_object) {}

private:
    void OnStart() override;
    void OnTriggerEnter(Collider&) override { Show(false); }
    void OnTriggerExit(Collider&) override { Show(true); }
    void Show(bool shown);

    Handle<Object> the_object_;
    std::vector<Handle<MeshRenderer>> renders_;
};

// Its own mesh shows only while something is in its trigger.
class ToggleObjectTrigger : public Component {
    void OnCreate() override { Show(false); }
    void OnTriggerEnter(Collider&) override { Show(true); }
    void OnTriggerExit(Collider&) override { Show(false); }
    void Show(bool shown);
};

// Holds the main camera to its own cull distances.
class LODcam : public Component {
public:
    std::array<double, kLayerCount> lodDistances{};

private:
    void OnFrame() override;
};

}  // namespace fw
