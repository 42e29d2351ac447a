#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_file.h"

namespace fw::ui {

// A piece of a panel file that templates can rewrite. It remembers the line it came from, so the file must outlive it.
class Recipe {
public:
    using Variables = std::map<std::string, Recipe, std::less<>>;

    explicit Recipe(const DataNode& node);

    std::string key;
    std::string text;           // of a scalar
    std::vector<Recipe> items;  // of a list or a map

    bool IsScalar() const { return kind_ == Kind::kScalar; }
    bool IsMap() const { return kind_ == Kind::kMap; }
    // Neither empty nor false.
    bool IsTruthy() const { return IsScalar() ? !text.empty() && text != "false" : !items.empty(); }
    // A scalar that blames the same line.
    Recipe Scalar(std::string new_key, std::string new_text) const;
    // A lone scalar reads as a list of one, and an empty one as none.
    std::vector<Recipe> AsList() const;
    double AsNumber() const;
    bool AsFlag() const;

    // Of a map
    Recipe* Find(std::string_view wanted);
    bool Has(std::string_view wanted) { return Find(wanted) != nullptr; }
    std::optional<Recipe> Take(std::string_view wanted);

    // Replaces every "$name" and "${name}" that `variables` knows, in keys too.
    void Substitute(const Variables& variables);

    [[noreturn]] void Fail(std::string_view problem) const { source_->Fail(problem); }

private:
    enum class Kind { kScalar, kList, kMap };

    void SubstituteItems(const Variables& variables);
    const Recipe* WholeVariable(const Variables& variables) const;

    const DataNode* source_;
    Kind kind_;
};

}  // namespace fw::ui
