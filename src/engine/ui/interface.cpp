/*
 * Keeps a tree of widgets, lays it out on demand, finds the widget under a pixel and paints the
 * tree each frame. Join, Leave and InvalidateLayout only raise flags; Refresh acts on them,
 * relinking the tree before it arranges it, since the layout walks the links. Drawing goes from
 * back to front and picking takes the same order in reverse, so what is seen in front is also what
 * is touched.
 */
#include "engine/ui/interface.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/art.h"
#include "engine/ui/localization.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/theme.h"

namespace fw::ui {
namespace {

constexpr double kFocusRingGap = 4;
constexpr double kFocusRingWidth = 2.5;
constexpr double kPaintOverhang = 48;  // units by which a shadow may pass its widget

// Finds the nearest widgets below an object, passing through objects that have none. It stops at a
// widget whether live or not, so nothing under one that is not live gets into the tree.
void GatherWidgets(const Object& parent, std::vector<Widget*>& found) {
    for (const Object* child : parent.Children()) {
        if (!child->IsActive()) continue;
        Widget* widget = child->Get<Widget>();
        if (!widget) GatherWidgets(*child, found);
        if (widget && widget->IsLive()) found.push_back(widget);
    }
}

}  // namespace

void Interface::Join(Widget& widget) {
    const Object* above = widget.Owner().Parent();
    if (!above || !above->GetInParents<Widget>()) roots_.push_back(&widget);
    tree_stale_ = true;
}

void Interface::Leave(Widget& widget) {
    // Does nothing for a widget that was no root.
    std::erase(roots_, &widget);
    tree_stale_ = true;
}

void Interface::Refresh() {
    // Arranging calls back into widgets, and these may ask for a refresh in turn. The flags fall
    // only at the end, so an InvalidateLayout made on the way starts no second pass.
    if (refreshing_) return;
    // At least one pixel each way, so that PixelsPerUnit is never zero and can be divided by.
    const Vec2 screen_size = glm::max(The<Screen>().size, 1);
    layout_stale_ |= std::exchange(screen_size_, screen_size) != screen_size;
    layout_stale_ |= std::exchange(language_, CurrentLanguage()) != CurrentLanguage();
    if (!tree_stale_ && !layout_stale_) return;

    refreshing_ = true;
    if (tree_stale_) Relink();
    for (Widget* root : roots_) Arranger::ArrangeRoot(*root, screen_size_ / PixelsPerUnit());
    refreshing_ = tree_stale_ = layout_stale_ = false;
}

void Interface::Relink() {
    widgets_.clear();
    // The serial settles equal depths, so that roots keep a steady order.
    std::ranges::sort(roots_, {}, [](const Widget* root) { return std::pair(root->depth, root->serial_); });
    for (Widget* root : roots_) Link(*root, nullptr);
}

void Interface::Link(Widget& widget, Widget* parent) {
    widgets_.push_back(&widget);
    widget.parent_ = parent;
    widget.children_.clear();
    GatherWidgets(widget.Owner(), widget.children_);
    // In a row, column or grid the order of the children is their position, so depth reorders only
    // a stack.
    if (widget.layout_.flow == Flow::kStack) std::ranges::stable_sort(widget.children_, {}, &Widget::depth);
    for (Widget* child : widget.children_) Link(*child, &widget);
}

double Interface::PixelsPerUnit() const {
    // The tighter side decides: 2560 by 1080 pixels gives min(2, 1.5) = 1.5, and so a screen about
    // 1707 by 720 units.
    return std::min(screen_size_.x / kSmallestScreen.x, screen_size_.y / kSmallestScreen.y);
}

Placement Interface::ScreenPlace() const { return {screen_size_ / 2, {PixelsPerUnit(), 0}, {0, PixelsPerUnit()}}; }

const std::vector<Widget*>& Interface::Widgets() {
    if (tree_stale_) Refresh();
    return widgets_;
}

Widget* Interface::Pick(const Vec2& pixel) {
    Refresh();
    for (auto root = roots_.rbegin(); root != roots_.rend(); ++root)
        if (Widget* hit = PickIn(**root, ScreenPlace(), pixel)) return hit;
    return nullptr;
}

Widget* Interface::PickIn(Widget& widget, const Placement& parent, const Vec2& pixel) {
    // This shuts out the whole branch, children included.
    if (!widget.interactive || widget.alpha < kFadedOut) return nullptr;
    const Placement place = widget.PlaceIn(parent);
    const bool inside =
        (widget.solid || widget.clips) && Rect::Around({}, widget.size_).Contains(place.FromScreen(pixel));
    // Children may reach past their parent, so a miss ends the search here only if the widget
    // clips them.
    if (widget.clips && !inside) return nullptr;
    for (auto child = widget.children_.rbegin(); child != widget.children_.rend(); ++child)
        if (Widget* hit = PickIn(**child, place, pixel)) return hit;
    return widget.solid && inside ? &widget : nullptr;
}

bool Interface::CanReach(const Widget& widget) {
    if (!widget.IsOpenToInput()) return false;
    // An item may be scrolled out of sight, so its list is probed in its place.
    const Widget* list = widget.Owner().GetInParents<ScrollList>();
    const Widget& probed = list ? *list : widget;
    const Vec2 center = probed.ScreenCenter();
    const Widget* hit = ScreenRect().Contains(center) ? Pick(center) : nullptr;
    // A hit on something below the probed widget counts, as a button's own solid child may cover
    // its centre.
    return hit && (hit == &probed || hit->Owner().IsUnder(probed.Owner()));
}

void Interface::PlaySound(const std::string& art_path) {
    // Made at the first sound, and heard while the game is paused.
    if (!speaker_) {
        speaker_ = NewObject("InterfaceSounds").Add<AudioSource>();
        speaker_->ignore_pause = true;
    }
    if (const auto clip = The<Art>().Find<AudioClip>(art_path)) speaker_->PlayOneShot(clip);
}

void Interface::Run(Phase phase) {
    if (phase == Phase::kCallbacks) {
        fingers.Update();
        focus.Update();
    }
    if (phase == Phase::kBeforeDraw && IsDrawing()) Draw();
}

void Interface::Draw() {
    Refresh();
    const Input& input = The<Input>();
    // A mouse left lying somewhere should not light up a widget while a controller or the focus is
    // in use.
    const bool mouse_points = input.LastUsedDevice() == InputDevice::kKeyboardAndMouse && !focus.Marked();
    hovered_ = mouse_points ? Pick(input.PointerPosition()) : nullptr;
    painter_.BeginFrame(PixelsPerUnit());
    for (Widget* root : roots_) DrawTree(*root, ScreenPlace(), 1, ScreenRect());
}

void Interface::DrawTree(Widget& widget, const Placement& parent, double parent_alpha, const Rect& window) {
    // Fading passes down the tree: 0.5 within 0.5 is drawn at 0.25. An alpha above 1 counts as 1
    // and cannot undo a parent's fading.
    const double alpha = parent_alpha * std::min(widget.alpha, 1.0);
    if (alpha < kFadedOut) return;
    const Placement place = widget.PlaceIn(parent);
    const Rect box = place.Cover(widget.size_);
    // Only the widget's own painting is skipped when it is out of view; its children are still
    // visited, as they may lie outside its box. The margin is in pixels here: 48 units are 72 at
    // 1.5 pixels per unit.
    if (!box.Grown(kPaintOverhang * PixelsPerUnit()).Within(window).IsEmpty()) {
        painter_.BeginWidget(place, alpha);
        widget.Paint(painter_);
        if (&widget == focus.Marked()) DrawFocusRing(widget);
    }
    // The clip covers the children but not the widget's own painting, and each push needs its pop
    // before the next sibling is drawn.
    if (widget.clips) The<Overlay>().PushClip(ToOverlay(box));
    for (Widget* child : widget.children_) DrawTree(*child, place, alpha, widget.clips ? box.Within(window) : window);
    if (widget.clips) The<Overlay>().PopClip();
}

void Interface::DrawFocusRing(const Widget& widget) {
    static const Color color = ThemeColor("focus");
    painter_.Quad({.rect = ToOverlay(Rect::Around({}, widget.size_).Grown(kFocusRingGap)),
                   .color = color,
                   .corner_radius = widget.CornerRadius() + kFocusRingGap,
                   .border = kFocusRingWidth});
}

}  // namespace fw::ui
