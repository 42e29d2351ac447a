#pragma once

#include <functional>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/ui/loading/recipe.h"

namespace fw::ui {

// Takes keys out of a widget's recipe and into fields. A key that is absent leaves its field alone.
class KeyReader {
public:
    explicit KeyReader(Recipe& recipe) : recipe_(recipe) {}

    // False when the key is absent.
    bool With(std::string_view key, const std::function<void(const Recipe&)>& use);

    void Read(std::string_view key, bool& field);
    void Read(std::string_view key, int& field);
    void Read(std::string_view key, double& field);
    void Read(std::string_view key, std::string& field);
    // One number stands for both.
    void Read(std::string_view key, Vec2& field);
    bool Read(std::string_view key, Color& field);
    void ReadAnchor(std::string_view key, Vec2& field);
    // "size", "width" and "height", of which the later wins.
    void ReadSize(Vec2& field);

    template <typename T>
    void Choose(std::string_view key, T& field, std::initializer_list<std::pair<std::string_view, T>> choices) {
        With(key, [&](const Recipe& value) {
            for (const auto& [name, choice] : choices)
                if (name == value.text) return void(field = choice);
            value.Fail(fmt::format("\"{}\" is none of its choices", value.text));
        });
    }

private:
    Recipe& recipe_;
};

}  // namespace fw::ui
