#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace fw {

// Makes an object tree under the root it is handed. It runs for every instance, so it keeps its meshes and
// textures in Art::Shared. The root already stands where it was asked for.
using Prefab = std::function<void(Object& root)>;

// Everything the game asks for by path: object trees ("Trucks/truck7"), materials, textures, clips. Content registers
// a builder for each, and nothing is built until it is first wanted. Main thread only.
class Art : public Service {
public:
    void RegisterObject(const std::string& path, Prefab prefab) { prefabs_[path] = std::move(prefab); }
    bool HasObject(const std::string& path) const { return prefabs_.contains(path); }
    const Prefab& PrefabAt(const std::string& path) const;
    std::vector<std::string> ObjectPaths() const;

    template <typename T>
    void Register(const std::string& path, std::function<std::shared_ptr<T>()> build) {
        builders_[{typeid(T), path}] = std::move(build);
    }
    // Everyone gets the same one. Null when the path names no T.
    template <typename T>
    std::shared_ptr<T> Find(const std::string& path) {
        return std::static_pointer_cast<T>(FindAsset({typeid(T), path}));
    }
    template <typename T>
    std::shared_ptr<T> Load(const std::string& path) {
        std::shared_ptr<T> asset = Find<T>(path);
        if (!asset) throw Error("There is no art \"{}\"", path);
        return asset;
    }
    template <typename T>
    std::vector<std::string> Paths() const {
        return PathsOf(typeid(T));
    }

    // What builders share among themselves: `make` returns a shared_ptr, and runs only when `key` is not at hand.
    template <typename Make>
    auto Shared(const std::string& key, Make&& make) {
        using T = typename decltype(make())::element_type;
        return std::static_pointer_cast<T>(
            Cached({typeid(T), key}, [&] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); }));
    }

    // Lets go of whatever nobody else holds.
    void FreeUnused();

private:
    using Key = std::pair<std::type_index, std::string>;
    using Builder = std::function<std::shared_ptr<void>()>;

    std::shared_ptr<void> FindAsset(const Key& key);
    std::shared_ptr<void> Cached(const Key& key, const Builder& build);
    std::vector<std::string> PathsOf(std::type_index type) const;

    std::map<std::string, Prefab> prefabs_;
    std::map<Key, Builder> builders_;
    std::map<Key, std::shared_ptr<void>> assets_;
};

// A new tree from the art at `path`, named after the path's last word. An unknown path is an Error.
Object& Instantiate(const std::string& path, const Pose& pose = {});
// The same, at the origin of `parent` and on its layer.
Object& Instantiate(const std::string& path, Object& parent);

}  // namespace fw
