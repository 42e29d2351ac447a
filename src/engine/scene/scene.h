#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/object.h"

namespace fw {

// A named set of objects that come and go together.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    const std::vector<Object*>& Roots() const { return roots_; }
    Object& AddRoot(std::string name);
    // As Object::Find, over the roots and then all below them.
    Object* Find(std::string_view path) const;
    // Runs the last hooks of every component, while all the objects still exist.
    void Retire();

private:
    friend class Object;

    std::string name_;
    std::vector<Object*> roots_;
};

// Fills a scene, on the main thread. The components wake when it returns.
using SceneBuilder = std::function<void(Scene&)>;
// Does a scene's heavy work ahead of its building, on a worker when the load is in the background.
// It must leave objects and services alone.
using ScenePreparer = std::function<SceneBuilder()>;

enum class LoadMode {
    kSingle,  // replaces every loaded scene, and becomes the main scene
    kAdditive,
};

// Loads scenes by name. What is asked for during a frame takes effect together, in the order asked, at the start of
// the next frame and before its first physics step.
class Scenes : public Service {
public:
    Scenes();
    ~Scenes() override;

    void Register(const std::string& name, SceneBuilder builder);
    void RegisterPrepared(const std::string& name, ScenePreparer preparer);

    // An unknown name is an Error. Adding a scene that is already there does nothing.
    void Load(const std::string& name, LoadMode mode = LoadMode::kSingle);
    void LoadInBackground(const std::string& name, LoadMode mode = LoadMode::kSingle);
    // Also calls off a load that is under way. A scene that is not there is ignored.
    void Unload(const std::string& name);
    bool IsLoaded(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded_; }
    // Where new roots go: the scene being built, or else the main scene.
    Scene& Target();

    // For a scripted game, in which a background load must end on the same frame every time.
    bool wait_for_background_loads = true;

    void ApplyRequests();
    // Ends every scene, and waits for the workers of loads under way: they must not outlive the other services.
    void Close();

private:
    struct Request;

    const ScenePreparer& PreparerOf(const std::string& name) const;
    void Carry(Request& request);
    void Remove(std::string_view name);
    void UnloadAll();

    std::map<std::string, ScenePreparer> preparers_;
    std::vector<Request> requests_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene* building_ = nullptr;
};

// Searches over every loaded scene, inactive objects included. They are for load time, not for every frame.
Object* FindObject(std::string_view path);
Object& RequireObject(std::string_view path);

template <typename T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const auto& scene : The<Scenes>().Loaded())
        for (Object* root : scene->Roots())
            for (T* component : root->AllInTree<T>()) found.push_back(component);
    return found;
}

}  // namespace fw
