#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace fw {

// A value in a YAML file: a scalar, a list or a map. Whatever is missing or of the wrong kind throws an Error that
// names the file, the line and the key. Lists and maps iterate over their values in file order.
class DataNode {
public:
    static DataNode Parse(const std::string& yaml, const std::string& file_name);
    static DataNode Read(const std::filesystem::path& file);

    bool IsScalar() const { return kind_ == Kind::kScalar; }
    bool IsList() const { return kind_ == Kind::kList; }
    bool IsMap() const { return kind_ == Kind::kMap; }
    // The key that holds this value, when it lies in a map.
    const std::string& Key() const { return key_; }

    const DataNode* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const DataNode& operator[](std::string_view key) const;
    const DataNode& At(std::size_t index) const;
    std::size_t size() const { return children_.size(); }
    auto begin() const { return children_.begin(); }
    auto end() const { return children_.end(); }

    // T is bool, int, float, double, std::string, Vec2, Vec3 or Color ("RRGGBB" or "RRGGBBAA").
    template <typename T>
    T As() const;
    template <typename T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <typename T>
    T Get(std::string_view key, T fallback) const {
        const DataNode* node = Find(key);
        return node ? node->As<T>() : fallback;
    }
    // A lone scalar reads as a list of one.
    template <typename T>
    std::vector<T> AsList() const {
        if (IsScalar()) return {As<T>()};
        std::vector<T> items;
        for (const DataNode& child : children_) items.push_back(child.As<T>());
        return items;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend struct YamlConverter;
    enum class Kind { kEmpty, kScalar, kList, kMap };

    Kind kind_ = Kind::kEmpty;
    int line_ = 0;
    std::shared_ptr<const std::string> file_name_;
    std::string key_;
    std::string scalar_;
    std::vector<DataNode> children_;
};

// The game's "data" folder, found above the running program.
const std::filesystem::path& DataFolder();
// A YAML file of that folder, such as "panels/hud/roadside.yaml". It is read once and kept. Safe on any thread.
const DataNode& LoadData(const std::string& relative_path);
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace fw
