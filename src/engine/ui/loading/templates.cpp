/*
 * Collects templates by name and turns one entry of a panel file into finished widgets. Expand
 * deals with a repeat first, calling itself for each round, then with the conditions, and then
 * lets ApplyBases merge the templates in. The names map to nodes of the loaded files, not to
 * copies, so those nodes must outlive this object.
 */
#include "engine/ui/loading/templates.h"

#include "engine/ui/theme.h"

namespace fw::ui {
namespace {

// Counts all the templates applied to one widget, side by side as well as nested: the 34th fails.
constexpr int kDeepestChain = 32;

// Takes both keys even when the first already decides, so that neither stays behind in the widget.
// A missing "if" counts as true and a missing "unless" as false.
bool TakeConditions(Recipe& widget) {
    const std::optional<Recipe> wanted = widget.Take("if");
    const std::optional<Recipe> unwanted = widget.Take("unless");
    return (!wanted || wanted->IsTruthy()) && !(unwanted && unwanted->IsTruthy());
}

void SeparateFlow(Recipe& widget) {
    for (const char* flow : {"row", "column", "grid"}) {
        Recipe* line = widget.Find(flow);
        if (!line) continue;
        // Also catches a widget with both a row and a grid, since the row has become "children" by
        // then.
        if (widget.Has("children")) line->Fail("a widget has one set of children");
        line->key = "children";
        // This may move the items, so `line` must not be used afterwards.
        widget.items.push_back(line->Scalar("flow", flow));
    }
}

// The widget gives up the keys that are the template's parameters.
void FillParameters(Recipe& base, Recipe& widget) {
    // With a parameter "label" that falls back to "OK", a widget that sets it to "Go" turns the
    // template's "$label" into "Go"; one that does not gets "OK".
    const std::optional<Recipe> parameters = base.Take("params");
    if (!parameters) return;
    Recipe::Variables variables;
    for (const Recipe& fallback : parameters->items)
        variables.emplace(fallback.key, widget.Take(fallback.key).value_or(fallback));
    base.Substitute(variables);
}

// The widget's own keys come last, and so win over any of the template's that set the same thing.
void Inherit(Recipe& widget, Recipe base) {
    // Both sides first, so that a column in the template and a row in the widget meet as
    // "children" and "flow" instead of standing side by side.
    SeparateFlow(base);
    SeparateFlow(widget);
    Recipe* own = widget.Find("children");
    const Recipe* inherited = base.Find("children");
    // The template's children come before the widget's own. The joined list lives in the widget,
    // so the template's copy is dropped below like any other key that both have.
    if (own && inherited) own->items.insert(own->items.begin(), inherited->items.begin(), inherited->items.end());
    std::erase_if(base.items, [&](const Recipe& item) { return widget.Has(item.key); });
    widget.items.insert(widget.items.begin(), base.items.begin(), base.items.end());
}

// A repeat of 3 gives three rounds with "i" from 0 to 2, and a negative one gives none. A list
// gives a round for each item, with its fields as variables too; a field called "i" or "item" does
// not replace the one already there.
std::vector<Recipe::Variables> Rounds(const Recipe& repeat) {
    std::vector<Recipe::Variables> rounds(repeat.IsScalar() ? std::max(repeat.AsNumber(), 0.0) : repeat.items.size());
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        rounds[i].emplace("i", repeat.Scalar("i", std::to_string(i)));
        if (repeat.IsScalar()) continue;
        rounds[i].emplace("item", repeat.items[i]);
        for (const Recipe& field : repeat.items[i].items) rounds[i].emplace(field.key, field);
    }
    return rounds;
}

}  // namespace

Templates::Templates(const DataNode& file) : file_(file) {
    // A later template replaces an earlier one of the same name, so the panel file wins over the
    // theme.
    Learn(ThemeFile());
    Learn(file);
}

void Templates::Learn(const DataNode& file) {
    if (const DataNode* used = file.Find("use"))
        for (const std::string& path : used->AsList<std::string>()) Learn(LoadData("panels/" + path));
    if (const DataNode* templates = file.Find("templates"))
        for (const DataNode& entry : *templates) by_name_[entry.Key()] = &entry;
}

Recipe Templates::Named(const std::string& name) const {
    const auto found = by_name_.find(name);
    if (found == by_name_.end()) file_.Fail(fmt::format("there is no template \"{}\"", name));
    Recipe instance(*found->second);
    // Only the name is left, so that Expand merges the template in as it would for any entry.
    instance.items = {instance.Scalar("is", name)};
    return instance;
}

std::vector<Recipe> Templates::Expand(Recipe entry) const {
    if (!entry.IsMap()) entry.Fail(fmt::format("expected a widget, not \"{}\"", entry.text));
    std::vector<Recipe> widgets;
    if (const std::optional<Recipe> repeat = entry.Take("repeat")) {
        for (const Recipe::Variables& variables : Rounds(*repeat)) {
            Recipe round = entry;
            // Before the conditions are looked at, so that an "if" can depend on "$i" or on a
            // field of the item.
            round.Substitute(variables);
            for (Recipe& widget : Expand(std::move(round))) widgets.push_back(std::move(widget));
        }
    } else if (TakeConditions(entry)) {
        ApplyBases(entry);
        SeparateFlow(entry);
        // The first check took the widget's own conditions; this one sees those that came from its
        // templates.
        if (TakeConditions(entry)) widgets.push_back(std::move(entry));
    }
    return widgets;
}

// From the last named to the first, and each one's own bases before the next, so that the nearer always wins.
void Templates::ApplyBases(Recipe& widget) const {
    std::vector<Recipe> names;
    const auto take_names = [&](Recipe& recipe) {
        if (const std::optional<Recipe> is = recipe.Take("is"))
            for (const Recipe& name : is->AsList()) names.push_back(name);
    };
    take_names(widget);
    // With "is" naming a and b, and b starting from c, the order is b, c, a.
    for (int applied = 0; !names.empty(); ++applied) {
        const Recipe name = std::move(names.back());
        names.pop_back();
        const auto found = by_name_.find(name.text);
        if (found == by_name_.end()) name.Fail(fmt::format("there is no template \"{}\"", name.text));
        if (applied > kDeepestChain) name.Fail("this template starts from itself");
        Recipe base(*found->second);
        FillParameters(base, widget);
        // After the parameters are filled, so a template can take the name of its own base from
        // one. It must also precede Inherit, or "is" would end up in the widget.
        take_names(base);
        Inherit(widget, std::move(base));
    }
}

}  // namespace fw::ui
