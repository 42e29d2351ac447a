/*
 * Copies a tree of data nodes into values that can be searched, taken apart and rewritten.
 * Substitute and SubstituteItems call each other down the tree to fill in variables. A text that
 * is nothing but one variable becomes that variable's recipe, be it a list or a map, while any
 * other text has the values written into it.
 */
#include "engine/ui/loading/recipe.h"

#include <utility>

#include "engine/core/text.h"

namespace fw::ui {
namespace {

// Any other character ends a name, a capital or a dash too: "$item-x" asks for "item".
constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_";

void Interpolate(std::string& text, const Recipe::Variables& variables) {
    for (std::size_t at = 0; (at = text.find('$', at)) != text.npos;) {
        // For a '$' at the very end this reads the closing null, which std::string allows.
        const bool braced = text[at + 1] == '{';
        const std::size_t begin = at + 1 + braced;
        const std::size_t end = std::min(text.find_first_not_of(kNameCharacters, begin), text.size());
        const auto found = variables.find(std::string_view(text).substr(begin, end - begin));
        if (found == variables.end()) {
            // An unknown name stays as written, so a later pass with other variables can still
            // fill it.
            at = end;
            continue;
        }
        // In "${i}px" begin is 2 and end is 3, so four characters go, the closing brace among
        // them.
        text.replace(at, end + braced - at, found->second.text);
        // Goes on behind the inserted value, so a '$' inside it is not expanded again and cannot
        // loop.
        at += found->second.text.size();
    }
}

}  // namespace

Recipe::Recipe(const DataNode& node)
    : key(node.Key()),
      source_(&node),
      kind_(node.IsMap()    ? Kind::kMap
            : node.IsList() ? Kind::kList
                            : Kind::kScalar) {
    if (IsScalar()) text = node.As<std::string>();
    for (const DataNode& child : node) items.emplace_back(child);
}

Recipe Recipe::Scalar(std::string new_key, std::string new_text) const {
    Recipe scalar = *this;
    scalar.kind_ = Kind::kScalar;
    scalar.key = std::move(new_key);
    scalar.text = std::move(new_text);
    scalar.items.clear();
    return scalar;
}

std::vector<Recipe> Recipe::AsList() const { return IsScalar() && !text.empty() ? std::vector{*this} : items; }

double Recipe::AsNumber() const {
    const std::optional<double> number = ParseReal(text);
    if (!number) Fail(fmt::format("expected a number, not \"{}\"", text));
    return *number;
}

bool Recipe::AsFlag() const {
    if (text != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

Recipe* Recipe::Find(std::string_view wanted) {
    const auto found = std::ranges::find(items, wanted, &Recipe::key);
    return found == items.end() ? nullptr : &*found;
}

std::optional<Recipe> Recipe::Take(std::string_view wanted) {
    Recipe* found = Find(wanted);
    if (!found) return std::nullopt;
    // Moved out before the erase, which shifts the later items and makes pointers from Find stale.
    Recipe taken = std::move(*found);
    items.erase(items.begin() + (found - items.data()));
    return taken;
}

void Recipe::Substitute(const Variables& variables) {
    if (const Recipe* whole = WholeVariable(variables)) {
        // The assignment below brings the variable's key along, but the item must keep its own.
        std::string own_key = std::move(key);
        *this = *whole;
        key = std::move(own_key);
    } else if (IsMap() && Has("repeat") && variables.contains("i")) {
        // A repeat within a repeat has its own counter.
        Variables outer = variables;
        outer.erase("i");
        outer.erase("item");
        // The inner count may depend on the outer round, so it sees all the variables. The rest
        // keeps its "$i" and "$item" for the inner rounds.
        Find("repeat")->Substitute(variables);
        return Substitute(outer);
    } else {
        Interpolate(text, variables);
        SubstituteItems(variables);
    }
    Interpolate(key, variables);
}

void Recipe::SubstituteItems(const Variables& variables) {
    for (Recipe& item : std::exchange(items, {})) {
        const Recipe* whole = item.WholeVariable(variables);
        // In a list, a variable that holds a list is spliced in: "$more" between a and d, with b
        // and c in it, gives a, b, c, d. In a map the item keeps its key and takes the whole
        // value.
        if (!IsMap() && whole && !whole->IsScalar()) {
            items.insert(items.end(), whole->items.begin(), whole->items.end());
        } else {
            items.emplace_back(std::move(item)).Substitute(variables);
        }
    }
}

const Recipe* Recipe::WholeVariable(const Variables& variables) const {
    // Everything after the '$' must be the name. "${name}" does not match here and is only ever
    // written in as text.
    const auto found = text.starts_with('$') ? variables.find(std::string_view(text).substr(1)) : variables.end();
    return found == variables.end() ? nullptr : &found->second;
}

}  // namespace fw::ui
