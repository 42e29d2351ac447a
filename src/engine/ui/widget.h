#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout.h"
#include "engine/ui/signal.h"

namespace fw::ui {

class Painter;

// A finger on a widget. Positions are the screen's pixels, as the input gives them.
struct Finger {
    Vec2 position{};
    Vec2 delta{};  // since the last event
};

// A rectangle of the interface; by itself it only groups others. The layout gives it a resting place, from which its
// object's local position (in units, y up), z rotation (anticlockwise) and scale move it: at rest these are neutral.
class Widget : public Component {
public:
    Color color = kWhite;     // of its own picture
    double alpha = 1;         // of itself and all below it
    int depth = 0;            // a higher one lies over its siblings; equals lie in their order
    bool solid = false;       // takes the fingers that land on it, and keeps them from what lies behind
    bool interactive = true;  // while false, neither it nor anything below it answers
    bool focusable = false;   // the arrow keys and a controller can reach it
    bool clips = false;       // its children end at its edges

    // Of a solid widget. Every press is followed by its release, wherever the finger lifts.
    Signal<bool> on_press;
    Signal<const Finger&> on_drag;
    std::vector<std::string> handler_names;  // as its file gives them; a script may ask for it by one

    const Layout& GetLayout() const { return layout_; }
    Layout& EditLayout();
    void SetSize(const Vec2& units) { EditLayout().size = units; }
    Vec2 Size() const;

    // In the screen's pixels.
    Rect ScreenRect() const;
    Vec2 ScreenCenter() const;
    void MoveToScreen(const Vec2& pixel);
    // Where a pixel lies from the widget's centre: in pixels, x right and y up.
    Vec2 FromCenter(const Vec2& pixel) const;
    // Active, on the screen and not faded out; a mere group is shown when something in it is.
    bool IsShown() const;
    // Live, and neither it nor anything above it is faded out or has stopped answering.
    bool IsOpenToInput() const;

    bool IsPressed() const { return pressed_; }
    // The last release came with the finger still on it.
    bool WasClicked() const { return clicked_; }
    // Of the finger that is on it, or was last.
    const Vec2& FingerPosition() const { return finger_position_; }

protected:
    // The room that its own picture wants, given so much across.
    virtual Vec2 ContentSize(double /*room_across*/) { return {}; }
    virtual void Paint(Painter&) {}
    // False for what only groups others.
    virtual bool PaintsItself() const { return false; }
    // After the layout has given it its size.
    virtual void OnArranged() {}
    virtual void OnPress(bool /*is_down*/) {}
    virtual void OnDrag(const Finger&) {}
    // Released with the finger still on it.
    virtual void OnClick() {}
    // An arrow key while it has the focus: x right, y down. True keeps the focus from moving on.
    virtual bool OnNudge(const Vec2i& /*direction*/) { return false; }
    virtual double CornerRadius() const { return 0; }

    void OnEnable() override;
    void OnDisable() override;

    const Vec2& ArrangedSize() const { return size_; }
    Placement Place() const;

private:
    friend class Arranger;
    friend class Fingers;
    friend class Focus;
    friend class Interface;

    Placement PlaceIn(const Placement& parent) const;
    Placement ParentPlace() const;
    void Press();
    void Release(bool clicked);

    Layout layout_;
    Handle<Widget> parent_;
    std::vector<Widget*> children_;  // the live ones, back to front; good until the tree changes
    Vec2 size_{};
    Vec2 rest_{};  // of its centre from its parent's, y down
    Vec2 finger_position_{};
    bool pressed_ = false;
    bool clicked_ = false;
    int serial_ = next_serial_++;  // orders the roots
    static inline int next_serial_ = 0;
};

}  // namespace fw::ui
