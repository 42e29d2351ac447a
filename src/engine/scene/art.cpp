/*
 * Builds object trees and other assets by path, on demand. Instantiate looks up a prefab, makes a
 * root for it and runs the prefab on that root inside Assemble. Other assets go through Cached,
 * which keeps what was built under its type and path until FreeUnused drops it.
 */
#include "engine/scene/art.h"

namespace fw {
namespace {

template <typename MakeRoot>
Object& Build(const std::string& path, MakeRoot make_root) {
    // Looked up first, so that an unknown path throws before any root exists.
    const Prefab& prefab = The<Art>().PrefabAt(path);
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the
    // name.
    Object& root = make_root(path.substr(path.rfind('/') + 1));
    Assemble([&] { prefab(root); });
    return root;
}

}  // namespace

const Prefab& Art::PrefabAt(const std::string& path) const {
    const auto found = prefabs_.find(path);
    if (found == prefabs_.end()) throw Error("There is no art \"{}\"", path);
    return found->second;
}

std::vector<std::string> Art::ObjectPaths() const {
    std::vector<std::string> paths;
    paths.reserve(prefabs_.size());
    for (const auto& [path, prefab] : prefabs_) paths.push_back(path);
    return paths;
}

std::vector<std::string> Art::PathsOf(std::type_index type) const {
    std::vector<std::string> paths;
    for (const auto& [key, builder] : builders_)
        if (key.first == type) paths.push_back(key.second);
    return paths;
}

std::shared_ptr<void> Art::FindAsset(const Key& key) {
    const auto builder = builders_.find(key);
    return builder == builders_.end() ? nullptr : Cached(key, builder->second);
}

std::shared_ptr<void> Art::Cached(const Key& key, const Builder& build) {
    const auto found = assets_.find(key);
    // A null result is stored too, and its builder does not run again until FreeUnused removes the
    // entry.
    return found != assets_.end() ? found->second : assets_.emplace(key, build()).first->second;
}

// A count of 1 is the map's own hold. A texture visited before the material that holds it counts 2
// and stays, so passes repeat until one erases nothing.
void Art::FreeUnused() {
    // A material that goes may have been the last to hold its texture.
    while (std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) continue;
}

Object& Instantiate(const std::string& path, const Pose& pose) {
    return Build(path, [&](std::string name) -> Object& { return NewObject(std::move(name), pose); });
}

Object& Instantiate(const std::string& path, Object& parent) {
    return Build(path, [&](std::string name) -> Object& { return parent.AddChild(std::move(name)); });
}

}  // namespace fw
