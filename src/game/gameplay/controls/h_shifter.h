#pragma once

#include <array>

#include "engine/scene/component.h"

namespace fw {

class MainGameplay;
namespace ui {
class DragItem;
class Widget;
}  // namespace ui

// The gear lever of DrivingMode::RealMode, on the knob. Its parent is the gate, which holds a slot for each gear.
class HShifter : public Component {
public:
    // Takes the gear out, clutch or no clutch.
    void ReturnToN();

private:
    void OnCreate() override;
    void OnFrame() override;

    void Drop();
    int GearUnderKnob() const;

    Handle<MainGameplay> main_;
    Handle<ui::DragItem> knob_;
    Handle<ui::Widget> gate_;
    std::array<Handle<ui::Widget>, 8> slots_;  // by GearNumber
};

}  // namespace fw
