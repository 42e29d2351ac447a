/*
 * Builds a widget from an expanded recipe. AddWidget settles the kind, finds it in kKinds and runs
 * the matching Build, which adds the widget to the object and then reads layout, common keys, the
 * kind's own keys and handlers, in that order. Reading a key removes it, so a kind that has its
 * own use for "on" takes it in ReadOwn, before Build would tie it to a click.
 */
#include "engine/ui/loading/widget_keys.h"

#include "engine/core/text.h"
#include "engine/ui/drag_item.h"
#include "engine/ui/joystick.h"
#include "engine/ui/loading/key_reader.h"
#include "engine/ui/localization.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/text_list.h"

namespace fw::ui {
namespace {

// A handler as a file names it: "BtnHorn" or "TakeJob(3)".
struct Call {
    std::string name;
    int argument = 0;
    // Empty when the name is unknown and the bindings are lenient, so its parts are tested before
    // they are called.
    Bindings::Handler handler;
};

Call ParseCall(const Recipe& value, const Bindings& bindings) {
    const std::size_t bracket = value.text.find('(');
    Call call{value.text.substr(0, bracket)};
    if (bracket != std::string::npos) {
        // In "TakeJob(3)" the bracket is at 7 of 10 characters, so one character from 8 on is
        // read: "3". In a text that ends with the bracket the length wraps round to the largest
        // value, which substr cuts to nothing, and the missing ')' fails it.
        const std::optional<int> argument = ParseInt(value.text.substr(bracket + 1, value.text.size() - bracket - 2));
        if (!argument || !value.text.ends_with(')')) value.Fail("expected a handler such as Name(3)");
        call.argument = *argument;
    }
    if (const Bindings::Handler* handler = bindings.FindHandler(call.name)) {
        call.handler = *handler;
    } else if (!bindings.lenient) {
        value.Fail(fmt::format("there is no handler \"{}\"", call.name));
    }
    return call;
}

// Reads the keys of one widget, those of its base classes included.
class WidgetReader : KeyReader {
public:
    WidgetReader(Recipe& recipe, const Bindings& bindings) : KeyReader(recipe), bindings_(bindings) {}

    // T is one of the kinds in kKinds. Its static type picks the ReadOwn overload, so that choice
    // is made when the program is compiled.
    template <typename T>
    void Build(Object& object) {
        T& widget = object.Add<T>();
        ReadLayout(widget.EditLayout());
        ReadCommon(widget);
        ReadOwn(widget);
        // Finds nothing for the kinds whose ReadOwn has already taken "on".
        Connect("on", widget, nullptr);
    }

private:
    void ReadLayout(Layout& layout) {
        ReadSize(layout.size);
        Read("min_width", layout.min_size.x);
        Read("min_height", layout.min_size.y);
        Read("max_width", layout.max_width);
        ReadAnchor("anchor", layout.anchor);
        Read("at", layout.offset);
        Read("float", layout.floats);
        // A stack has no name here; it is what a layout has when no flow is given.
        Choose("flow", layout.flow, {{"row", Flow::kRow}, {"column", Flow::kColumn}, {"grid", Flow::kGrid}});
        Read("pad", layout.padding);
        Read("gap", layout.gap);
        Choose("align", layout.align, {{"start", 0.0}, {"center", 0.5}, {"end", 1.0}});
        Choose("justify", layout.justify, {{"start", 0.0}, {"center", 0.5}, {"end", 1.0}});
        // At least one column, and fractions are cut off: 0 gives 1, and 2.9 gives 2.
        With("columns", [&](const Recipe& value) { layout.columns = std::max<int>(value.AsNumber(), 1); });
    }

    void ReadCommon(Widget& widget) {
        Read("color", widget.color);
        Read("alpha", widget.alpha);
        Read("depth", widget.depth);
        Read("solid", widget.solid);
        Read("focus", widget.focusable);
        Read("clip", widget.clips);
        // Switches the whole object off, not just its drawing, so a hidden child takes no room in
        // its parent either.
        With("hidden", [&](const Recipe& value) { widget.Owner().SetActive(!value.AsFlag()); });
        With("scale", [&](const Recipe& value) { widget.Owner().SetLocalScale(Vec3(value.AsNumber())); });
        With("rotate", [&](const Recipe& value) { widget.Owner().SetLocalEulerAngles({0, 0, -value.AsNumber()}); });
    }

    // A kind without an overload of its own, such as Slider or Joystick, goes to that of its
    // nearest base class, and in the end to this one.
    void ReadOwn(Widget&) {}

    void ReadOwn(Label& label) {
        Choose("font", label.style.font,
               {{"regular", Font::kRegular},
                {"medium", Font::kMedium},
                {"bold", Font::kBold},
                {"display", Font::kDisplay},
                {"digits", Font::kDigits}});
        Read("tracking", label.style.tracking);
        Read("markup", label.style.markup);
        Read("caps", label.style.capitals);
        Read("font_size", label.font_size);
        Read("wrap", label.wraps);
        Read("text_shadow", label.shadow);
        ReadAnchor("text_anchor", label.text_anchor);
        // Shown as written, while "text" is a key into the translations. With both, "text" is
        // applied last.
        With("raw", [&](const Recipe& value) { label.SetText(value.text); });
        With("text", [&](const Recipe& value) {
            // Lets a template pass on an empty parameter for a label without text.
            if (value.text.empty()) return;
            // Checked while loading, so that a misspelt key is blamed on its line instead of
            // showing up on screen.
            if (!HasText(value.text)) value.Fail(fmt::format("there is no text \"{}\"", value.text));
            label.SetKey(value.text);
        });
    }

    void ReadOwn(Sprite& sprite) {
        Read("fill", sprite.fill);
        Choose("towards", sprite.fill_direction,
               {{"right", FillDirection::kRight},
                {"left", FillDirection::kLeft},
                {"up", FillDirection::kUp},
                {"down", FillDirection::kDown}});
        Read("radius", sprite.radius);
        Read("border", sprite.border);
        Read("border_color", sprite.border_color);
        Read("shadow", sprite.shadow);
        // Read into a local, so that a sprite without the key keeps the `fade_to` it had.
        if (Color far_color; Read("fade_to", far_color)) sprite.fade_to = far_color;

        // One key does two things: it sets the thickness and turns the figure into a ring.
        if (With("ring", [&](const Recipe& value) { sprite.thickness = value.AsNumber(); }))
            sprite.figure = Figure::kRing;
        // Starts from the present values, so that writing them back changes nothing when the key
        // is absent. A single number sets both: 90 means a start of 90 and a sweep of 90.
        Vec2 arc{sprite.arc_start, sprite.arc_sweep};
        Read("arc", arc);
        sprite.arc_start = arc.x;
        sprite.arc_sweep = arc.y;
        With("icon", [&](const Recipe& value) {
            if (!FindIcon(value.text)) value.Fail(fmt::format("there is no icon \"{}\"", value.text));
            sprite.SetIcon(value.text);
        });
    }

    void ReadOwn(Picture& picture) {
        Read("picture", picture.art_path);
        Choose("fit", picture.fit,
               {{"stretch", PictureFit::kStretch}, {"contain", PictureFit::kContain}, {"cover", PictureFit::kCover}});
        Read("radius", picture.radius);
        Read("mirrored", picture.mirrored);
    }

    void ReadOwn(Button& button) {
        // The cast picks the overload for Sprite; without it this would call itself forever.
        ReadOwn(static_cast<Sprite&>(button));
        Read("sound", button.sound);
        Read("press_scale", button.pressed_scale);
        Read("input", button.input);
        With("key", [&](const Recipe& value) {
            // Adds to the keys that the button already has. A single name works as well as a list.
            for (const Recipe& name : value.AsList()) button.keys.push_back(name.text);
        });
    }

    void ReadOwn(TextInput& input) {
        ReadOwn(static_cast<Button&>(input));
        // A negative limit counts as 0.
        With("limit", [&](const Recipe& value) { input.max_characters = std::max(value.AsNumber(), 0.0); });
        // Takes "on" for submitting, so Build no longer finds it and a click on the field does not
        // run these handlers.
        Connect("on", input, &input.on_submit);
        Connect("on_change", input, &input.on_change);
    }

    void ReadOwn(ProgressBar& bar) {
        Read("vertical", bar.vertical);
        // Before the handlers are connected, so that setting the first value cannot call them.
        With("value", [&](const Recipe& value) { bar.SetValue(value.AsNumber()); });
        Connect("on", bar, &bar.on_change);
    }

    void ReadOwn(DragItem& item) {
        ReadOwn(static_cast<Sprite&>(item));
        Connect("on", item, &item.on_drop);
    }

    // Actions go to `event`, or without one to a click.
    void Connect(std::string_view key, Widget& widget, Signal<>* event) {
        With(key, [&](const Recipe& names) {
            for (const Recipe& name : names.AsList()) {
                // An empty name means no handler, which lets a template have an optional one.
                if (name.text.empty()) continue;
                const Call call = ParseCall(name, bindings_);
                widget.handler_names.push_back(name.text);
                // A handler that has only a press goes to the press signal below, even where there
                // is an event.
                if (event && call.handler.action) {
                    // `call` is copied, since it ends with this turn of the loop.
                    event->Connect([call] { call.handler.action(call.argument); });
                    continue;
                }
                // Comes after ReadCommon, so a widget with a handler here is solid even if its
                // recipe says otherwise.
                widget.solid = true;
                // A press handler hears both the press and the release; an action runs on the
                // release alone, and only if it made a click. The reference to the widget holds
                // because its own signal keeps this function.
                widget.on_press.Connect([call, &widget](bool is_down) {
                    if (call.handler.press) call.handler.press(is_down, call.argument);
                    if (call.handler.action && !is_down && widget.WasClicked()) call.handler.action(call.argument);
                });
            }
        });
    }

    const Bindings& bindings_;
};

// The names that "kind" can take. A new kind needs a line here, and an overload of ReadOwn if it
// has keys that its base class does not read.
constexpr std::pair<std::string_view, void (WidgetReader::*)(Object&)> kKinds[] = {
    {"group", &WidgetReader::Build<Widget>},      {"label", &WidgetReader::Build<Label>},
    {"sprite", &WidgetReader::Build<Sprite>},     {"picture", &WidgetReader::Build<Picture>},
    {"button", &WidgetReader::Build<Button>},     {"progress", &WidgetReader::Build<ProgressBar>},
    {"slider", &WidgetReader::Build<Slider>},     {"input", &WidgetReader::Build<TextInput>},
    {"scroll", &WidgetReader::Build<ScrollList>}, {"text_list", &WidgetReader::Build<TextList>},
    {"drag", &WidgetReader::Build<DragItem>},     {"joystick", &WidgetReader::Build<Joystick>},
};

// Without a "kind" the keys decide, and their order matters: a recipe with both "text" and "color"
// is a label, not a sprite. The deciding keys stay in the recipe for the reader to take.
std::string TakeKind(Recipe& recipe) {
    if (const std::optional<Recipe> kind = recipe.Take("kind")) return kind->text;
    if (recipe.Has("text") || recipe.Has("raw")) return "label";
    if (recipe.Has("picture")) return "picture";
    return recipe.Has("color") || recipe.Has("icon") || recipe.Has("ring") ? "sprite" : "group";
}

}  // namespace

void AddWidget(Object& object, Recipe& recipe, const Bindings& bindings) {
    const std::string kind = TakeKind(recipe);
    for (const auto& [name, build] : kKinds)
        if (name == kind) return (WidgetReader(recipe, bindings).*build)(object);
    recipe.Fail(fmt::format("there is no kind of widget \"{}\"", kind));
}

}  // namespace fw::ui
