/*
 * Paints the states of the pause menu's buttons by writing a widget's colour, alpha and
 * interactive flag. Nothing is remembered between calls, so callers repeat them whenever the money
 * or the choice changes.
 */
#include "game/ui/pause/button_looks.h"

#include "engine/ui/theme.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/ui/pause/price.h"

namespace fw {
namespace {

constexpr double kDimmed = 0.42;
constexpr double kChosenTint = 0.3;
constexpr double kUnlitTint = 0.13;
constexpr double kUnlitInk = 0.85;

}  // namespace

void SetAvailable(ui::Widget& button, bool available) {
    button.interactive = available;
    button.alpha = available ? 1 : kDimmed;
}

void SetChosen(ui::Widget& button, bool chosen) {
    // The theme is asked once, at the first call, and the colours are kept for the rest of the
    // run.
    static const Color marked = ui::ThemeColor("accent").WithAlpha(kChosenTint), plain = ui::ThemeColor("raised");
    button.color = chosen ? marked : plain;
}

void ShowPrice(ui::Widget& button, const Price& price) {
    static const Color money = ui::ThemeColor("green"), gold = ui::ThemeColor("accent");
    static const Color dark_ink = ui::ThemeColor("on_accent"), unlit = ui::ThemeColor("night");
    const Color& hue = price.currency == Currency::kGold ? gold : money;
    const bool affordable = price.IsAffordable();
    button.Owner().Walk(
        [&](const Object& part) { part.Require<ui::Widget>().color = affordable ? dark_ink : hue.Shaded(kUnlitInk); });
    // Too dear, the button takes the night colour moved 13% of the way to the currency's hue.
    button.color = affordable ? hue : Lerp(unlit, hue, kUnlitTint);
}

void PassFocus(const Object& group, ui::Widget& heir) {
    const ui::Widget* focused = ui::Focused();
    // Only a focus on an inactive object is moved, so the swap has to come first.
    if (focused && !focused->Owner().IsActive() && focused->Owner().IsUnder(group)) ui::SetFocus(&heir);
}

}  // namespace fw
