// The states that the pause menu's buttons share.
#pragma once

namespace fw {

class Object;
struct Price;
namespace ui {
class Widget;
}

// One that is not available is dimmed and does not answer.
void SetAvailable(ui::Widget& button, bool available);
// Marks one of several choices.
void SetChosen(ui::Widget& button, bool chosen);
// Lights a button in its currency's colour if the player can pay. Unlit, it still answers.
void ShowPrice(ui::Widget& button, const Price& price);
// Call it when buttons below `group` have been swapped: a focus that was on one of them goes to `heir`.
void PassFocus(const Object& group, ui::Widget& heir);

}  // namespace fw
