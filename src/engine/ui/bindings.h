#pragma once

#include <functional>
#include <map>
#include <string>

namespace fw {
class Object;
}

namespace fw::ui {

// What the names in a panel file stand for. A name that is missing here fails when the file is loaded.
class Bindings {
public:
    // One of the two is set. `argument` is the number in "Name(3)", or 0.
    struct Handler {
        std::function<void(bool is_down, int argument)> press;
        std::function<void(int argument)> action;
    };
    // Gives meaning to a key that the toolkit does not know. It is called before the widget's children are built.
    using Trait = std::function<void(Object& object, const std::string& value)>;

    // For looking at a panel without its game: unknown handlers do nothing.
    bool lenient = false;

    // Hears of both the press and the release.
    void OnPress(const std::string& name, std::function<void(bool is_down)> handler);
    void OnPress(const std::string& name, std::function<void(bool is_down, int argument)> handler);
    // A button was clicked, a slider moved, an input submitted or an item dropped.
    void On(const std::string& name, std::function<void()> handler);
    void On(const std::string& name, std::function<void(int argument)> handler);
    void AddTrait(const std::string& key, Trait trait) { traits_[key] = std::move(trait); }

    const Handler* FindHandler(const std::string& name) const;
    const Trait* FindTrait(const std::string& key) const;

private:
    std::map<std::string, Handler> handlers_;
    std::map<std::string, Trait> traits_;
};

}  // namespace fw::ui
