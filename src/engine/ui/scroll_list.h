#pragma once

#include "engine/ui/widget.h"

namespace fw::ui {

// A window on its one child, which the player drags or wheels up and down. Buttons in it act when they are tapped.
class ScrollList : public Widget {
public:
    ScrollList();

    void ScrollToTop();
    // Down the list, in units.
    void ScrollBy(double distance);
    void Reveal(const Widget& item);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnArranged() override { ScrollBy(0); }
    void OnDrag(const Finger& finger) override;
    void Paint(Painter& painter) override;
    double Overflow() const;

    Handle<Widget> content_;
    double offset_ = 0;
    double dragged_ = 0;  // in this frame
    double speed_ = 0;    // units a second, with which it glides on
};

}  // namespace fw::ui
