/*
 * Collects a truck cab's outside in a Bodywork and turns it into a Blueprint. The Add functions
 * first draw details and record openings, seams and the height of bare plastic; the shells are
 * painted after that, from what the openings leave. Only the right half is drawn. The body is then
 * reflected, while the driver's door becomes a separate part that can turn on its hinge and the
 * passenger's door is merged with the body.
 */
#include "content/vehicles/trucks/bodywork.h"

#include "content/vehicles/trucks/liveries.h"
#include "content/vehicles/trucks/truck_blueprints.h"
#include "content/vehicles/trucks/truck_lettering.h"
#include "engine/render/material.h"
#include "engine/scene/art.h"

namespace fw {
namespace {

constexpr Vec3 kOtherSide{-1, 1, 1};

// Runs once every opening is known, because each is taken out of the cab, the nose and the wings
// alike. Seams are drawn on the cut shell, so they stop at windows and lamps, and are lifted
// slightly to stay visible over the paint.
void PaintWhatIsLeft(Bodywork& work) {
    const auto paint = [&](Shell shell) {
        for (const Zone& opening : work.openings) shell = shell.Without(opening);
        for (const Zone& seam : work.seams) Draw(work.body.trim, shell.Within(seam).Lifted(kDecal / 2), coat::kHollow);
        const Zone bare = Zone::Band(0, work.dark_below);
        Draw(work.body.trim, shell.Within(bare), coat::kGreyPlastic.Shaded(0.8));
        Draw(work.body.paint, shell.Without(bare), coat::kPaint);
    };
    paint(work.lines.cab);
    if (!work.family.bonnet) return;
    paint(work.lines.nose);
    // The bonnet hides the inner part of the wings, so they are kept only from 0.1 inside its edge
    // outwards.
    paint(work.lines.wings.Within(Zone().RightOf(work.family.bonnet->half_width - 0.1)));
}

// The driver's door is the other one's reflection, hung on its hinge.
void HangDoor(Blueprint& exterior, Panels door, const CabLines& lines) {
    const Vec3 hinge{-lines.size.half_width, lines.size.sill, lines.DoorFrontAt(lines.size.belt)};
    const auto on_hinge = [&](const MeshData& right) {
        // Points are reflected first and then measured from the hinge: with a half width of 1.2, x
        // = 1.2 becomes -1.2 and then 0. The door thus turns about its own origin.
        return MeshBuilder().Move(-hinge).Scale(kOtherSide).Append(right).Take();
    };
    // The door was passed by value, so this housing stays out of the panels that CloseBody uses
    // for the passenger's side.
    AddMirrorHousing(door, lines, true);
    MeshBuilder mirror;
    AddMirrorGlass(mirror, lines, true);

    Blueprint& left = exterior.Add("door_l", {hinge});
    // The livery is laid before the move, since it reads positions on the truck and not on the
    // hinge.
    left.AddMesh("cabin_door", on_hinge(WithLivery(door.paint, lines)), PlainPaint(lines.family));
    left.AddMesh("parts_door", on_hinge(door.trim.Data()), VehicleMaterial("chassis_ext"));
    left.AddMesh("glass_door", on_hinge(door.glass.Data()), VehicleMaterial("glass_ext_low"));
    left.AddMesh("int_door", on_hinge(DoorSeenFromOutside(lines)), VehicleMaterial("door"));
    left.AddMesh("door_mirror", on_hinge(mirror.Data()), VehicleMaterial("mirrors_ext"));
}

// It stands in a well between the deflectors, the more so the lower down.
void ShadeBackWall(MeshBuilder& paint, const CabLines& lines) {
    paint.Edit(0, [&](Vertex& vertex) {
        const Vec3 p = vertex.position;
        // Shading fades in from the edge: with a half width of 1.2 it is 0 at x = 1.18, half at
        // 1.14 and full at 1.1.
        const double side = InverseLerp(lines.HalfWidthAt(p.y) - 0.02, lines.HalfWidthAt(p.y) - 0.1, std::abs(p.x));
        if (p.z > lines.family.CabBack() + 0.06) return;
        const double shade = Lerp(0.6, 0.92, InverseLerp(lines.size.sill, lines.size.roof, p.y));
        vertex.color = Pack(Unpack(vertex.color).Shaded(Lerp(1, shade, side)));
    });
}

// The passenger's door never opens, so it is one with the body.
void CloseBody(Blueprint& exterior, Bodywork& work) {
    const CabLines& lines = work.lines;
    AddMirrorHousing(work.door, lines, false);
    // Body panels are reflected before the door and the lone trim are appended, so those two
    // appear on one side only.
    MeshBuilder paint = BothSides(work.body.paint), trim = BothSides(work.body.trim), mirror;
    ShadeUnderside(paint.Append(work.door.paint.Data()));
    ShadeUnderside(trim.Append(work.door.trim.Data()).Append(work.lone_trim.Data()));
    AddMirrorGlass(mirror, lines, false);
    ShadeBackWall(paint, lines);
    exterior.AddMesh("cabin", WithLivery(paint, lines), PlainPaint(work.family));
    exterior.AddMesh("parts", trim.Take(), VehicleMaterial("chassis_ext"));

    Blueprint& outside = exterior.Add(kOutsideOnly);
    outside.AddMesh("windscreen", BothSides(work.body.glass).Append(work.door.glass.Data()).Take(),
                    VehicleMaterial("glass_ext_low"));
    outside.AddMesh("glass_far", BothSides(work.lamp_glass).Take(), VehicleMaterial("glass_faruri"));
    outside.AddMesh("mirror", mirror.Take(), VehicleMaterial("mirrors_ext"));
    outside.AddMesh("int", CabSeenFromOutside(lines), VehicleMaterial("interior"));
    AddCabLettering(outside, lines);
}

}  // namespace

// The cut is only recorded here, while the walls and floor of the recess are drawn at once. A
// positive depth goes inwards.
void Bodywork::Recess(const Shell& shell, const Zone& zone, double depth, const Coat& floor) {
    Cut(zone);
    Draw(body.trim, shell.Reveal(zone, depth), coat::kPlastic.Shaded(0.6));
    Draw(body.trim, shell.Within(zone).Lifted(-depth), floor);
}

MeshData WithLivery(MeshBuilder& paint, const CabLines& lines) {
    const CabMeasures& size = lines.size;
    constexpr double kBackWallU = 0.92;  // the deflectors behind it take the rest
    const double nose = lines.family.Nose(), length = nose - lines.family.CabBack();
    paint.Edit(0, [&](Vertex& vertex) {
        const Vec3 p = vertex.position;
        // Across the nose u follows the distance from the middle, up to kCornerU at the edge;
        // towards the back, across tends to 1 and u depends on length alone, ending at kBackWallU.
        // Using |x| gives both sides the same picture.
        const double along = (nose - p.z) / length, across = Lerp(std::abs(p.x) / size.half_width, 1, along);
        const double u = livery::kCornerU * across + (kBackWallU - livery::kCornerU) * along;
        // Height is mapped in three stretches, so belt and header meet the same lines of the
        // picture on every cab, whatever its proportions.
        const double v = p.y < size.belt ? Lerp(1, livery::kBeltV, p.y / size.belt)
                         : p.y < size.header
                             ? Lerp(livery::kBeltV, livery::kHeaderV, InverseLerp(size.belt, size.header, p.y))
                             : Lerp(livery::kHeaderV, livery::kRoofV, InverseLerp(size.header, size.roof, p.y));
        vertex.uv = Vec2{u, v};
    });
    return paint.Take();
}

std::shared_ptr<Material> PlainPaint(const TruckFamily& family) {
    // The family must have at least one id; its first one names the paint.
    return The<Art>().Load<Material>(fmt::format("Skins/truck{}/paint0", family.ids.front()));
}

Blueprint DrawCabExterior(const CabLines& lines) {
    Bodywork work(lines);
    AddFace(work);
    AddHeadlamps(work);
    AddFlank(work);
    AddFittings(work);
    PaintWhatIsLeft(work);

    Blueprint exterior = std::move(work.places);
    HangDoor(exterior, work.door, lines);
    CloseBody(exterior, work);
    return exterior;
}

}  // namespace fw
