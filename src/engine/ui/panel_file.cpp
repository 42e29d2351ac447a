/*
 * Turns panel data into a tree of widgets, depth first. Each entry passes through the templates,
 * which may make several recipes of it. Every recipe becomes a child object that gets its widget,
 * then its traits, then its own children by the same path. Both public builders run the whole of
 * this inside one Assemble call.
 */
#include "engine/ui/panel_file.h"

#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "engine/ui/loading/templates.h"
#include "engine/ui/loading/widget_keys.h"

namespace fw::ui {
namespace {

class PanelBuilder {
public:
    PanelBuilder(const DataNode& file, const Bindings& bindings) : templates_(file), bindings_(bindings) {}

    void BuildEntry(Object& parent, Recipe entry) const {
        for (Recipe& widget : templates_.Expand(std::move(entry))) BuildWidget(parent, widget);
    }

    void BuildTemplate(Object& parent, const std::string& name) const { BuildEntry(parent, templates_.Named(name)); }

private:
    void BuildWidget(Object& parent, Recipe& recipe) const {
        // The name and the children must be off the recipe before ApplyTraits, which fails on
        // every key that is no trait.
        const std::optional<Recipe> name = recipe.Take("name");
        std::optional<Recipe> children = recipe.Take("children");
        // A widget without a name is called by its key in the file.
        Object& object = parent.AddChild(name ? name->text : recipe.key);
        AddWidget(object, recipe, bindings_);
        ApplyTraits(object, recipe);
        if (children)
            for (Recipe& child : children->items) BuildEntry(object, std::move(child));
    }

    void ApplyTraits(Object& object, const Recipe& rest) const {
        for (const Recipe& value : rest.items) {
            const Bindings::Trait* trait = bindings_.FindTrait(value.key);
            // Fail must not return, since the trait is called through this pointer next.
            if (!trait) value.Fail("this widget has no such key");
            try {
                (*trait)(object, value.text);
            } catch (const Error& error) {
                // Reported through the value, so that the error is tied to the entry that caused
                // it.
                value.Fail(error.what());
            }
        }
    }

    Templates templates_;
    // Held by reference, so the bindings must outlive the builder.
    const Bindings& bindings_;
};

}  // namespace

void LoadPanels(Object& parent, const std::string& file, const Bindings& bindings) {
    BuildPanels(parent, LoadData("panels/" + file), bindings);
}

void BuildPanels(Object& parent, const DataNode& file, const Bindings& bindings) {
    const PanelBuilder builder(file, bindings);
    Assemble([&] {
        for (const DataNode& entry : file)
            if (entry.Key() != "templates" && entry.Key() != "use") builder.BuildEntry(parent, Recipe(entry));
    });
}

Object& AddFromTemplate(Object& parent, const std::string& file, const std::string& name, const Bindings& bindings) {
    Assemble([&] { PanelBuilder(LoadData("panels/" + file), bindings).BuildTemplate(parent, name); });
    // If the template expands to several widgets, this is the last of them.
    return *parent.Children().back();
}

}  // namespace fw::ui
