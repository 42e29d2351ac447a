// What draws each tile of the atlas.
#pragma once

#include "content/shapes/canvas.h"
#include "engine/core/random.h"

namespace fw {

// The two pictures of one tile. Both measure `size`, in units of the painter's choice.
struct Easel {
    Canvas& day;
    Canvas& night;
    Vec2 size;
    int variant;
    Random random;

    Vec2 Middle() const { return size / 2; }
};

// A rectangle on an easel.
struct Pane {
    Vec2 corner;
    Vec2 size;

    Pane Grown(double margin) const { return {corner - margin, size + 2 * margin}; }
    Vec2 At(const Vec2& fraction) const { return corner + size * fraction; }
};

inline void Fill(Canvas& canvas, const Pane& pane, const Ink& ink) { canvas.Rect(pane.corner, pane.size).Fill(ink); }
inline Color Shadow(double strength) { return Color::Hex(0x10141c).WithAlpha(strength); }
inline Color Grey(double brightness) { return kWhite.Shaded(brightness); }

// surfaces.cpp
// Covers the easel with staggered blocks that vary in shade.
void LayCourses(Easel& easel, const Vec2& block, const Color& color, const Color& joint, double variation);
void PaintRoofTiles(Easel& easel);
void PaintSlates(Easel& easel);
void PaintHedge(Easel& easel);
void PaintAshlar(Easel& easel);
void PaintBricks(Easel& easel);
void PaintCladding(Easel& easel);
void PaintPlanks(Easel& easel);
void PaintConcrete(Easel& easel);
void PaintRollerDoor(Easel& easel);
void PaintStripes(Easel& easel);
void PaintParcels(Easel& easel);

// facades.cpp
// Dark glass that mirrors the sky; by night, the room behind it if that is lit.
void Glaze(Easel& easel, const Pane& pane, bool lit);
void DrawGlazingBars(Easel& easel, const Pane& pane, const Vec2i& panes, const Color& color, double width);
void PaintFacade(Easel& easel);
void PaintDistantFacade(Easel& easel);

// shop_fronts.cpp
void PaintShop(Easel& easel);
void PaintEntrance(Easel& easel);
void PaintGlazing(Easel& easel);

// monument_bays.cpp
void PaintGothicBay(Easel& easel);
void PaintArcadeBay(Easel& easel);
void PaintPalaceBay(Easel& easel);
void PaintClock(Easel& easel);
void PaintRoseWindow(Easel& easel);

// sign_faces.cpp
void PaintSpeedLimit(Easel& easel);
void PaintNotice(Easel& easel);
void PaintCityName(Easel& easel);
void PaintArrow(Easel& easel);

// brands.cpp
void PaintCompanyLogo(Easel& easel);
void PaintAdvert(Easel& easel);
void PaintBoard(Easel& easel);
void PaintPump(Easel& easel);
void PaintPriceBoard(Easel& easel);
void PaintCoin(Easel& easel);

}  // namespace fw
