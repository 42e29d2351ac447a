/*
 * Builds the mesh of a car from its CarModel. Coachbuilder takes a lower hull and a cabin hull,
 * draws the right half and lays windows, lamps and trim on it, mostly as decals, which are pieces
 * of the hull lifted off a little; the half is then mirrored. Coarse cars have their wheels
 * painted on the side, while fine ones get cut arches, doors and extras. LampPlacesOf places the
 * drawn lamps and gives callers the same points. AddStillCar adds a coarse car in a chosen paint
 * to a larger mesh.
 */
#include "content/vehicles/cars/car_body.h"

#include <array>
#include <map>

#include "content/vehicles/cars/car_hulls.h"

namespace fw {
namespace {

constexpr double kDecalLift = 0.008;  // metres
constexpr double kEndDepth = 0.5;     // what is drawn on the nose or the tail wraps round no further
// With a tint of 0 the lamps keep their own colour when AddStillCar applies the paint.
constexpr Coat kHeadlamp{Color::Hex(0xf0f4f8), {.gloss = 230, .glow = 70, .tint = 0}};
constexpr Coat kTailLamp{Color::Hex(0xc81414), {.gloss = 230, .glow = 50, .tint = 0}};

// Draws the right half of a car.
class Coachbuilder {
public:
    Coachbuilder(const CarModel& car, CarDetail detail)
        : car_(car),
          fine_(detail == CarDetail::kFine),
          lamps_(LampPlacesOf(car)),
          body_(LowerHull(car, detail)),
          cabin_(CabinHull(car, detail)) {}

    MeshData Build() {
        // This comes first, because cutting the arches replaces body_, and both the hull and the
        // decals on it are drawn from what is left.
        fine_ ? CutWheelArches() : PaintWheels();
        Draw(half_, body_, coat::kPaint);
        Draw(half_, cabin_, car_.Has(CarExtra::kBlackRoof) ? coat::kGlossBlack : coat::kPaint);
        Glaze();
        DrawNose();
        DrawTail();
        AddUnderbody();
        if (fine_) DrawDoors();
        if (fine_) AddExtras();
        MeshBuilder whole = BothSides(half_);
        ShadeUnderside(whole);
        return whole.Take();
    }

private:
    void Decal(const Shell& shell, const Zone& zone, const Coat& coat, int layer = 1) {
        // Decals that overlap need different layers, 8 mm apart, or they would flicker through one
        // another.
        Draw(half_, shell.Within(zone).Lifted(layer * kDecalLift), coat);
    }
    void OnNose(const Outline& outline, const Coat& coat, int layer = 1) {
        Decal(body_, Zone::FromFront(outline).AheadOf(car_.front - kEndDepth), coat, layer);
    }
    void OnTail(const Outline& outline, const Coat& coat, int layer = 1) {
        // The tail is taken to be as far back as the nose is forward: with the front at 2.1 the
        // nose zone lies ahead of 1.6 and this one behind -1.6.
        Decal(body_, Zone::FromBack(outline).Behind(kEndDepth - car_.front), coat, layer);
    }
    std::array<double, 2> Axles() const { return {car_.front_axle, car_.rear_axle}; }

    void CutWheelArches() {
        constexpr double kClearance = 0.07, kDepth = 0.3;
        for (const double z : Axles()) {
            // The arc passes over the wheel and ends 35 degrees below the hub's level on both
            // sides. For a wheel of 0.32 the ends lie 0.32 - 0.39 * sin 35 = 0.10 above the road.
            const Outline arch = Arc({z, car_.wheel_radius}, car_.wheel_radius + kClearance, -35, 215, 7);
            const Zone opening = Zone::FromRight(arch).RightOf(car_.half_width * 0.8);
            // The lining is taken from the hull before the opening is cut out of it; afterwards
            // that piece of hull is gone.
            Draw(half_, body_.Reveal(opening, kDepth), coat::kHollow);
            body_ = body_.Without(opening);
            // What is left of the wheel where its own mesh is too far away to be drawn.
            const Vec3 hub{car_.half_width - 0.1, car_.wheel_radius, z};
            Use(half_, coat::kRubber).Disc(hub, kRight, car_.wheel_radius * 0.95, 8);
        }
    }

    void PaintWheels() {
        for (const double z : Axles()) {
            const Vec3 hub{car_.half_width + kDecalLift, car_.wheel_radius, z};
            Use(half_, coat::kRubber).Disc(hub, kRight, car_.wheel_radius * 1.08, 8);
            // Lifted once more, so that the rim does not lie in the plane of the tyre.
            Use(half_, coat::kAluminium).Disc(hub + kRight * kDecalLift, kRight, car_.wheel_radius * 0.62, 6);
        }
    }

    void AddUnderbody() {
        const double r = car_.wheel_radius;
        if (fine_) {
            Use(half_, coat::kHollow)
                .BoxBetween({0, car_.sill - 0.03, 0.25 - car_.front}, {car_.half_width - 0.28, 2 * r, car_.front - 0.3},
                            {Face::kLeft, Face::kTop});
            return;
        }
        Use(half_, coat::kRubber)
            .BoxBetween({0, 0, car_.rear_axle - r / 2}, {car_.half_width, car_.sill, car_.front_axle + r / 2},
                        {Face::kLeft, Face::kRight, Face::kTop, Face::kBottom});
    }

    void Glaze() {
        constexpr double kTallestWindow = 0.68;
        // The glass stops just below the eaves or 0.68 above its foot, whichever is lower. With
        // the belt at 1 and the eaves at 2.2 it runs from 1.04 to 1.72, and the rest of the tall
        // cabin stays painted.
        const double low = car_.belt + 0.04, high = std::min(EavesOf(car_) - 0.015, low + kTallestWindow);
        const CabinSlice foot = CabinAt(car_, low), top = CabinAt(car_, high);
        const double middle = (car_.roof_front + car_.roof_back) / 2;
        const auto screen = [&](double from, double share) {
            return TaperedOutline(from, high, CabinAt(car_, from).half_width * share, top.half_width * share);
        };
        // The cut at the middle of the roof keeps each screen on its own end of the cabin. A share
        // below 1 leaves a pillar beside the glass.
        Decal(cabin_, Zone::FromFront(screen(low, fine_ ? 0.9 : 0.84)).AheadOf(middle), kWindowGlass);
        if (!car_.IsPanelVan()) Decal(cabin_, Zone::FromBack(screen(low + 0.05, 0.8)).Behind(middle), kWindowGlass);

        const auto back_of = [&](const CabinSlice& slice, double pillar) {
            // z grows forward, so the larger value ends the glass at glazed_to even where the
            // cabin goes on further back.
            return std::max(slice.back + kRearPillarSetback + pillar, car_.glazed_to);
        };
        const Outline side{{back_of(foot, 0.16), low},
                           {back_of(top, 0.06), high},
                           {top.front - kFrontPillarSetback - 0.03, high},
                           {foot.front - kFrontPillarSetback - 0.03, low}};
        Decal(cabin_, Zone::FromRight(side), kWindowGlass);
        for (const double z : car_.pillars)
            Decal(cabin_, Zone::FromRight(StrokeOutline({z, low}, {z - 0.04, high}, 0.09)), coat::kPlastic, 2);
    }

    Outline HeadlampOutline() const {
        const Vec2 at(lamps_.head);
        switch (car_.face) {
            case CarFace::kRound: return Moved(CircleOutline(0.095, fine_ ? 8 : 6), at);
            case CarFace::kSlim: return Moved({{-0.19, -0.05}, {-0.15, 0.035}, {0.2, 0.075}, {0.2, -0.02}}, at);
            default: return Moved(RectangleOutline({0.36, 0.13}), at);
        }
    }

    void DrawNose() {
        // The grille ends 0.05 short of a rectangular lamp, whose inner edge is 0.18 from its
        // centre.
        const double y = lamps_.head.y, half_grille = lamps_.head.x - 0.23;
        const double grille_foot = y - (car_.face == CarFace::kBold ? 0.22 : 0.07);
        OnNose(HeadlampOutline(), kHeadlamp);
        OnNose(TaperedOutline(grille_foot, y + 0.04, half_grille - 0.06, half_grille), coat::kGlossBlack);
        if (!fine_) return;
        OnNose(TaperedOutline(car_.sill + 0.03, car_.sill + 0.16, 0.6, 0.52), coat::kPlastic);
        OnNose(TaperedOutline(y - 0.025, y - 0.005, half_grille - 0.04, half_grille - 0.04), coat::kChrome, 2);
        OnNose(TaperedOutline(car_.sill + 0.15, car_.sill + 0.26, 0.25, 0.25), kNumberPlate, 3);
    }

    void DrawTail() {
        // A cabin whose back drops almost straight from the roof gets tall lamps, a sloping one
        // wide lamps. A roof that ends at -1.9 above a back at -2.05 differs by 0.15 and counts as
        // upright.
        const bool is_upright = car_.roof_back - car_.cabin_back < 0.2;
        const Vec2 at(lamps_.tail);
        OnTail(Moved(RectangleOutline(is_upright ? Vec2{0.2, 0.3} : Vec2{0.42, 0.13}), at), kTailLamp);
        OnTail(TaperedOutline(at.y - 0.19, at.y - 0.08, 0.25, 0.25), kNumberPlate);
        OnTail(TaperedOutline(car_.sill, car_.sill + 0.16, 0.78, 0.72), coat::kPlastic);
    }

    void DrawDoors() {
        // The front seam must clear the wheel arch: the arch is 0.07 larger than the wheel, so 0.1
        // leaves 0.03 between them.
        const double first = std::min(car_.cowl - 0.3, car_.front_axle - car_.wheel_radius - 0.1);
        const double last = car_.pillars.empty() ? std::max(car_.glazed_to, car_.roof_back) : car_.pillars.front();
        for (const double z : {first, last})
            Decal(body_, Zone::FromRight(StrokeOutline({z, car_.sill + 0.16}, {z, car_.belt - 0.05}, 0.022)),
                  coat::kPaint.Shaded(0.5));
        Use(half_, coat::kPlastic)
            .Plate({car_.half_width + kDecalLift, car_.belt - 0.17, last + 0.16}, {0.17, 0.035}, Face::kRight);
        const Vec3 mirror{car_.half_width + 0.04, car_.belt + 0.08, car_.cowl - 0.5};
        Use(half_, car_.Has(CarExtra::kCladding) ? coat::kPlastic : coat::kPaint).Box(mirror, {0.19, 0.11, 0.08});
    }

    void AddExtras() {
        const double w = car_.half_width, back = -car_.front, roof = car_.height;
        if (car_.Has(CarExtra::kCladding))
            Decal(body_, Zone::Band(0, car_.sill + 0.16).AheadOf(back + 0.1).Behind(car_.front - 0.2), coat::kPlastic);
        if (car_.Has(CarExtra::kRoofRails)) {
            const double x = CabinAt(car_, roof).half_width - 0.1;
            Use(half_, coat::kAluminium)
                .Beam({x, roof - 0.03, car_.roof_back + 0.25}, {x, roof - 0.03, car_.roof_front - 0.45}, {0.04, 0.06});
        }
        // What stands on the midline starts at x = 0 and is completed by mirroring, so this half
        // of 0.22 gives a sign 0.44 wide.
        if (car_.Has(CarExtra::kTaxiSign))
            half_.Surface(Color::Hex(0xffe9a0), finish::kLamp)
                .BoxBetween({0, roof - 0.02, -0.2}, {0.22, roof + 0.12, -0.06});
        if (car_.Has(CarExtra::kLoadBed))
            Use(half_, coat::kPlastic)
                .BoxBetween({0, car_.belt, back + 0.16}, {w - 0.13, car_.belt + 0.05, car_.cabin_back});
        if (car_.Has(CarExtra::kSpoiler))
            Use(half_, coat::kGlossBlack)
                .BoxBetween({0, car_.belt + 0.05, back + 0.05}, {w - 0.2, car_.belt + 0.09, back + 0.3});
        if (car_.Has(CarExtra::kSpareWheel)) {
            const Outline half_circle = Arc({0, car_.belt - 0.05}, car_.wheel_radius * 0.9, -90, 90, 6);
            Use(half_, coat::kPlastic).Extrude(half_circle, Axis::kZ, back - 0.2, back + 0.05);
        }
        if (car_.Has(CarExtra::kStripe)) {
            const Outline swoosh{{back + 0.4, car_.belt + 0.15},
                                 {back + 0.4, car_.belt + 0.8},
                                 {car_.glazed_to - 0.3, car_.belt + 0.15}};
            Decal(cabin_, Zone::FromRight(swoosh), {Color::Hex(0x1c3560), finish::kEnamel});
        }
    }

    // Kept by reference, so the model must outlive the builder. CarBodyMesh uses the builder up
    // within one expression.
    const CarModel& car_;
    const bool fine_;
    const LampPlaces lamps_;
    Shell body_, cabin_;
    MeshBuilder half_;
};

}  // namespace

MeshData CarBodyMesh(const CarModel& model, CarDetail detail) { return Coachbuilder(model, detail).Build(); }

LampPlaces LampPlacesOf(const CarModel& car) {
    // These are places on the right side. With a half width of 0.9 the headlamp is at x = 0.62 and
    // its blinker 0.19 further out, at 0.81.
    const Vec3 head{car.half_width - 0.28, car.nose - 0.13, car.front - 0.08};
    const Vec3 tail{car.half_width - 0.26, car.belt - 0.19, -car.front + 0.02};
    return {head, head + Vec3{0.19, 0, -0.08}, tail, tail + Vec3{0.15, -0.05, 0.02}};
}

void AddCarWheel(MeshBuilder& mesh) {
    constexpr int kSides = 12, kSpokes = 5;
    constexpr double kRim = 0.68, kFace = kWheelHalfWidth;
    const auto pen = mesh.Saved();
    // The wheel has a radius of 1 about the x axis, so that AddShownWheel can size it by scale.
    // The profile runs across the tread to a shoulder that slopes in to the rim on the outer side.
    Use(mesh, coat::kRubber).Crease(60).Lathe({{1, -kFace}, {1, kFace - 0.06}, {kRim, kFace}}, kSides, Axis::kX);
    Use(mesh, coat::kAluminium).Disc(kRight * kFace, kRight, kRim + 0.02, kSides);
    Use(mesh, coat::kHollow).Around(kRight, kSpokes, [&] {
        mesh.Polygon(RingAtX({{0, 0.2}, {-0.22, 0.55}, {0.22, 0.55}}, kFace + 0.02), kRight);
    });
}

void AddStillCar(MeshBuilder& mesh, const CarModel& model, const Color& paint) {
    // The first call builds the coarse bodies of all models, and later calls copy from them. A
    // name that is not among CarModels() makes at() throw.
    static const std::map<std::string, MeshData> bodies = [] {
        std::map<std::string, MeshData> built;
        for (const CarModel& car : CarModels()) built[car.name] = CarBodyMesh(car, CarDetail::kCoarse);
        return built;
    }();
    const std::size_t first = mesh.VertexCount();
    // Editing starts at the first vertex just appended, so that what was in the mesh before keeps
    // its colours.
    mesh.Append(bodies.at(model.name)).Edit(first, [&](Vertex& vertex) {
        if (vertex.finish.tint > 0) vertex.color = Pack(Unpack(vertex.color) * paint);
        // Without this the lamps of a still car would glow.
        vertex.finish.glow = 0;
    });
}

}  // namespace fw
