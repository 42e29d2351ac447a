/*
 * Reuses inactive instances of a template and builds another when none is free, so a pool grows
 * with demand and has no upper limit.
 */
#include "engine/scene/pool.h"

#include "engine/scene/art.h"

namespace fw {

// The outer Assemble delays waking until Despawn has run as well. Build adds an entry each time,
// which ends the loop.
void Pool::Preload(const std::string& template_name, int count) {
    while (std::ssize(instances_[template_name]) < count) Assemble([&] { Despawn(Build(template_name, {})); });
}

Object& Pool::Spawn(const std::string& template_name, const Pose& pose) {
    for (Object* instance : instances_[template_name]) {
        if (!instance || instance->IsActive()) continue;
        // Placed before it is activated, so that OnEnable sees the new pose.
        instance->SetPose(pose);
        instance->SetActive(true);
        return *instance;
    }
    return Build(template_name, pose);
}

Object& Pool::Build(const std::string& template_name, const Pose& pose) {
    Object* instance = nullptr;
    // Reparenting happens inside, so the components wake already below the pool, with their world
    // pose kept.
    Assemble([&] {
        instance = &Instantiate(art_folder_ + template_name, pose);
        instance->SetParent(&Owner());
    });
    instances_[template_name].emplace_back(instance);
    return *instance;
}

}  // namespace fw
