/*
 * Queues requests to load and unload scenes, and carries them out when ApplyRequests runs. Load,
 * LoadInBackground and Unload only add to requests_ or mark what is in it; ApplyRequests hands the
 * due ones to Carry, which builds and removes scenes. While a builder runs, building_ points at
 * its scene, so that Target sends new roots there.
 */
#include "engine/scene/scene.h"

#include <future>

#include "engine/core/error.h"
#include "engine/core/heap.h"
#include "engine/core/parallel.h"

namespace fw {

Scene::~Scene() {
    // The loop below ends only if each deleted root takes itself out of roots_.
    Retire();
    while (!roots_.empty()) delete roots_.back();
}

void Scene::Retire() {
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->Retire();
}

Object& Scene::AddRoot(std::string name) { return *new Object(std::move(name), this, nullptr); }

Object* Scene::Find(std::string_view path) const {
    // For "a/b/c" the root "a" is asked for "b/c". The first live root of that name settles the
    // result, even if it finds nothing.
    const std::size_t slash = path.find('/');
    for (Object* root : roots_)
        if (!root->IsDoomed() && root->name == path.substr(0, slash))
            return slash == path.npos ? root : root->Find(path.substr(slash + 1));
    for (const Object* root : roots_)
        if (Object* found = root->IsDoomed() ? nullptr : root->Find(path)) return found;
    return nullptr;
}

struct Scenes::Request {
    std::string name;
    std::optional<LoadMode> mode;        // none to unload
    std::future<SceneBuilder> prepared;  // only in the background
    bool called_off = false;

    bool IsPrepared() const { return !prepared.valid() || IsReady(prepared); }
};

// Defined here because destroying requests_ needs Request to be a complete type.
Scenes::Scenes() = default;
Scenes::~Scenes() = default;

void Scenes::Register(const std::string& name, SceneBuilder builder) {
    RegisterPrepared(name, [builder = std::move(builder)] { return builder; });
}

void Scenes::RegisterPrepared(const std::string& name, ScenePreparer preparer) {
    preparers_[name] = std::move(preparer);
}

const ScenePreparer& Scenes::PreparerOf(const std::string& name) const {
    const auto found = preparers_.find(name);
    if (found == preparers_.end()) throw Error("There is no scene \"{}\"", name);
    return found->second;
}

void Scenes::Load(const std::string& name, LoadMode mode) {
    // Called only for its throw, so that an unknown name fails here and not when the request is
    // carried out.
    PreparerOf(name);
    requests_.push_back({name, mode});
}

void Scenes::LoadInBackground(const std::string& name, LoadMode mode) {
    requests_.push_back({name, mode, std::async(std::launch::async, PreparerOf(name))});
}

void Scenes::Unload(const std::string& name) {
    for (Request& request : requests_) request.called_off |= request.name == name && request.mode;
    requests_.push_back({name});
}

bool Scenes::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(loaded_, [&](const auto& scene) { return scene->Name() == name; });
}

Scene& Scenes::Target() {
    if (building_) return *building_;
    if (loaded_.empty()) loaded_.push_back(std::make_unique<Scene>(""));
    return *loaded_.front();
}

void Scenes::ApplyRequests() {
    // What a scene asks for as it wakes waits for the next frame, like anything else.
    std::size_t remaining = requests_.size();
    // Unready loads are stepped over and keep their place at the front. With A unready and B and C
    // due, i becomes 1, and B and then C are taken out at index 1.
    for (std::size_t i = 0; remaining > 0; --remaining) {
        if (!wait_for_background_loads && !requests_[i].IsPrepared()) {
            ++i;
            continue;
        }
        // Taken out before Carry, since a hook that runs there may add to requests_ and move its
        // elements.
        Request request = std::move(requests_[i]);
        requests_.erase(requests_.begin() + i);
        if (request.called_off) continue;
        // Background loads asked for earlier were meant for the scenes that are leaving.
        if (request.mode == LoadMode::kSingle)
            for (std::size_t earlier = 0; earlier < i; ++earlier) requests_[earlier].called_off = true;
        Carry(request);
        ReturnFreedMemory();
    }
}

void Scenes::Carry(Request& request) {
    if (!request.mode) return Remove(request.name);
    if (request.mode == LoadMode::kSingle) UnloadAll();
    if (IsLoaded(request.name)) return;

    const SceneBuilder build = request.prepared.valid() ? request.prepared.get() : PreparerOf(request.name)();
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(request.name));
    Assemble([&] {
        building_ = &scene;
        build(scene);
        building_ = nullptr;
    });
}

void Scenes::Remove(std::string_view name) {
    const auto found = std::ranges::find(loaded_, name, &Scene::Name);
    if (found == loaded_.end()) return;
    (*found)->Retire();
    // The name may be a view into this very scene, as it is from UnloadAll, so it must not be read
    // once the scene is destroyed.
    const std::unique_ptr<Scene> leaving = std::move(*found);
    loaded_.erase(found);
}

void Scenes::Close() {
    UnloadAll();
    // Destroying a future from std::async blocks until its worker is done.
    requests_.clear();
}

void Scenes::UnloadAll() {
    building_ = nullptr;
    // Every scene retires before the first is deleted, so that last hooks can still reach objects
    // in other scenes. Remove calls Retire again, so a second call must do no harm.
    for (std::size_t i = loaded_.size(); i-- > 0;) loaded_[i]->Retire();
    while (!loaded_.empty()) Remove(loaded_.back()->Name());
}

Object* FindObject(std::string_view path) {
    for (const auto& scene : The<Scenes>().Loaded())
        if (Object* found = scene->Find(path)) return found;
    return nullptr;
}

Object& RequireObject(std::string_view path) {
    Object* found = FindObject(path);
    if (!found) throw Error("No loaded scene has an object \"{}\"", path);
    return *found;
}

}  // namespace fw
