#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/widget.h"

namespace fw::ui {

enum class Figure {
    kBox,   // with round corners; a large radius makes it a disc or a pill
    kRing,  // or an arc of one
    kIcon,
};

// Which way a sprite grows with its fill. A ring always grows along its arc.
enum class FillDirection { kRight, kLeft, kUp, kDown };

// A plain figure in the widget's colour, sharp at any size.
class Sprite : public Widget {
public:
    Figure figure = Figure::kBox;
    double fill = 1;  // read as 0 to 1
    FillDirection fill_direction = FillDirection::kRight;

    // Of a box
    double radius = 0;
    double border = 0;
    Color border_color = kTransparent;
    double shadow = 0;             // how far it spreads
    std::optional<Color> fade_to;  // the colour at the far end of `fill_direction`

    // Of a ring: degrees clockwise from the top
    double thickness = 4;
    double arc_start = 0;
    double arc_sweep = 360;

    // An unknown name is an Error.
    void SetIcon(std::string_view name);

protected:
    void Paint(Painter& painter) override { PaintIn(painter, color); }
    bool PaintsItself() const override { return true; }
    double CornerRadius() const override { return radius; }
    void PaintIn(Painter& painter, const Color& paint) const;

private:
    void PaintRing(Painter& painter, const Color& paint, double diameter) const;
    void PaintBox(Painter& painter, const Color& paint) const;
    Rect FilledPart() const;

    std::uint32_t icon_ = 0;
};

}  // namespace fw::ui
