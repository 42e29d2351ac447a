#pragma once

#include "engine/ui/loading/recipe.h"

namespace fw::ui {

// The templates that one panel file can name: the theme's, those of the files it uses, and its own.
class Templates {
public:
    explicit Templates(const DataNode& file);

    // The widgets that an entry stands for: none, one or a repeat. They have no "is", "if" or "repeat" left, and
    // their "row", "column" or "grid" has become a "flow" and "children".
    std::vector<Recipe> Expand(Recipe entry) const;
    Recipe Named(const std::string& name) const;

private:
    void Learn(const DataNode& file);
    void ApplyBases(Recipe& widget) const;

    const DataNode& file_;
    std::map<std::string, const DataNode*> by_name_;
};

}  // namespace fw::ui
