#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace fw {

// Hands out instances of art and takes them back, so that each is built only once. They live below its object.
class Pool : public Component {
public:
    // A template's name is its art path less this folder, such as "Traffic/".
    explicit Pool(std::string art_folder) : art_folder_(std::move(art_folder)) {}

    // Builds resting instances now, to spare a later frame the work.
    void Preload(const std::string& template_name, int count);
    Object& Spawn(const std::string& template_name, const Pose& pose);
    // Deactivates the instance until it is wanted again.
    static void Despawn(Object& instance) { instance.SetActive(false); }

private:
    Object& Build(const std::string& template_name, const Pose& pose);

    std::string art_folder_;
    std::map<std::string, std::vector<Handle<Object>>> instances_;
};

}  // namespace fw
