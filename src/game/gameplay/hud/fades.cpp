/*
 * Each routine sets the alpha once a frame, then writes the end value itself, because the loop
 * stops before reaching it. With zero seconds the loop is skipped, so nothing is divided by zero.
 */
#include "game/gameplay/hud/fades.h"

#include "engine/core/clock.h"
#include "engine/ui/widget.h"

namespace fw {

Routine FadeIn(Handle<ui::Widget> widget, double seconds) {
    widget->Owner().SetActive(true);
    for (double t = 0; t < seconds; t += DeltaTime()) {
        widget->alpha = t / seconds;
        co_await NextFrame();
    }
    widget->alpha = 1;
}

Routine FadeOuter(Handle<ui::Widget> widget, double seconds) {
    widget->Owner().SetActive(true);
    const double from = widget->alpha;
    for (double t = 0; t < seconds; t += DeltaTime()) {
        widget->alpha = Lerp(from, 0, t / seconds);
        co_await NextFrame();
    }
    widget->alpha = 0;
    widget->Owner().SetActive(false);
}

}  // namespace fw
