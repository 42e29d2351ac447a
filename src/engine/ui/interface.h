#pragma once

#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/fingers.h"
#include "engine/ui/focus.h"
#include "engine/ui/painter.h"

namespace fw {
class AudioSource;
}

namespace fw::ui {

// Below this alpha a widget is neither drawn nor touched.
inline constexpr double kFadedOut = 0.01;

// Keeps the live widgets laid out, hands them the input and draws them. Layout waits until someone needs it, so a
// game that is neither drawn nor touched pays nothing for it.
class Interface : public Service {
public:
    Fingers fingers;
    Focus focus;

    void Join(Widget& widget);
    void Leave(Widget& widget);
    void InvalidateLayout() { layout_stale_ = true; }
    // Brings the tree and the layout up to date.
    void Refresh();

    Rect ScreenRect() const { return {{}, screen_size_}; }
    Placement ScreenPlace() const;
    double PixelsPerUnit() const;

    // Every live widget, back to front.
    const std::vector<Widget*>& Widgets();
    // The solid widget in front at that pixel.
    Widget* Pick(const Vec2& pixel);
    // It answers input, and nothing solid lies over it. A list's items count as reachable when the list is.
    bool CanReach(const Widget& widget);
    // Under the mouse, or in the focus while keys are in use.
    bool IsSingledOut(const Widget& widget) const { return &widget == hovered_ || &widget == focus.Marked(); }
    void PlaySound(const std::string& art_path);

private:
    void Run(Phase phase) override;
    void Relink();
    void Link(Widget& widget, Widget* parent);
    static Widget* PickIn(Widget& widget, const Placement& parent, const Vec2& pixel);
    void Draw();
    void DrawTree(Widget& widget, const Placement& parent, double parent_alpha, const Rect& window);
    void DrawFocusRing(const Widget& widget);

    std::vector<Widget*> roots_;
    std::vector<Widget*> widgets_;
    bool tree_stale_ = false;
    bool layout_stale_ = false;
    bool refreshing_ = false;
    Vec2 screen_size_{};
    std::string_view language_;
    Painter painter_;
    const Widget* hovered_ = nullptr;
    Handle<AudioSource> speaker_;
};

}  // namespace fw::ui
