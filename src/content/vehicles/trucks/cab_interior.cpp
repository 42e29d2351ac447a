/*
 * Builds the inside of a cab twice: a plain mesh to be seen through the windows, and a full
 * blueprint for the driver's own view. Both cut the same wall shell out of the cab's lines, line
 * it at their own depth, and share the floor, the seats and the body of the dashboard. The
 * driver's version adds bolsters, lockers, door cards and fittings, and keeps the wheel,
 * windscreen and mirrors as separate meshes with their own materials. Most shapes are made for the
 * right-hand side and mirrored.
 */
#include "content/vehicles/trucks/bodywork.h"
#include "content/vehicles/trucks/cab_furniture.h"
#include "content/vehicles/trucks/truck_blueprints.h"

namespace fw {
namespace {

// How far inside the paint each lining lies. The driver's covers the one that is seen from outside.
constexpr double kOuterLining = 0.03, kInnerLining = 0.045;

// What remains of the cab's shell once the openings and the part hidden by the dashboard are cut
// away. The upper bound of 5 lies above the roof. The lower bound is the one AddFloor uses, so
// that walls and floor meet.
Shell Walls(const CabLines& lines) {
    const Zone behind_dash = Zone::Band(0, lines.size.belt - 0.06).AheadOf(lines.DoorFrontAt(lines.size.belt));
    return lines.cab.Within(Zone::Band(std::max(lines.Floor(), lines.size.sill), 5))
        .Without(behind_dash)
        .Without(lines.WindscreenOpening())
        .Without(Zone::FromRight(lines.SideWindow()));
}

// The shell is moved inwards and turned inside out, because its faces would otherwise look away
// from the cab. The belt divides the dark lower lining from the pale upper one.
void Line(MeshBuilder& mesh, const Shell& walls, const CabLines& lines, double depth) {
    const Shell lining = walls.Lifted(-depth).InsideOut();
    // Taken before drawing, so that the shading starts at this lining and leaves earlier parts of
    // the mesh alone.
    const std::size_t first = mesh.VertexCount();
    Draw(mesh, lining.Within(Zone::Band(0, lines.size.belt)), coat::kDash);
    Draw(mesh, lining.Within(Zone::Band(lines.size.belt, 5)), coat::kHeadlining);
    mesh.ShadeByHeight(first, lines.Floor(), 0.4, lines.size.header);
}

void AddFloor(MeshBuilder& mesh, const CabLines& lines) {
    const double x = lines.size.half_width - 0.03, y = std::max(lines.Floor(), lines.size.sill);
    Use(mesh, coat::kRubber)
        .BoxBetween({-x, y - 0.02, lines.family.CabBack() + 0.08}, {x, y + 0.01, lines.DoorFrontAt(y) - 0.1});
}

// Works from the driver's hips and mirrors the result for the passenger.
void AddSeats(MeshBuilder& mesh, const CabLines& lines, bool bolstered) {
    const Coat cloth = UpholsteryOf(lines.family);
    mesh.Mirrored([&] {
        const auto pen = mesh.At(lines.Hips());
        Use(mesh, coat::kDash.Shaded(0.6)).Box({0, -0.26, 0.14}, {0.4, 0.26, 0.42}, {Face::kTop, Face::kBottom});
        Use(mesh, cloth).BevelledBox({0, -0.08, 0.16}, {0.5, 0.14, 0.52}, 0.05);
        // The lean of 6 degrees comes after the cushion, which stays level, and holds for the
        // bolsters below as well.
        mesh.Turn(Euler(-6, 0, 0))
            .BevelledBox({0, 0.3, -0.13}, {0.48, 0.66, 0.12}, 0.05)
            .BevelledBox({0, 0.73, -0.11}, {0.27, 0.22, 0.1}, 0.045);
        if (!bolstered) return;
        // Mirrored about the seat's own middle: 0.23 to either side lies just within the edges of
        // a cushion 0.5 wide.
        Use(mesh, coat::kDash).Mirrored([&] {
            mesh.Ellipsoid({0.23, 0.27, -0.08}, {0.055, 0.3, 0.1}, 10)
                .Ellipsoid({0.23, -0.04, 0.17}, {0.055, 0.07, 0.26}, 10);
        });
    });
}

// On the right-hand door.
void AddDoorCard(MeshBuilder& mesh, const CabLines& lines) {
    const double belt = lines.size.belt, x = lines.size.half_width - kInnerLining - 0.02;
    const auto pen = mesh.At({x, belt, (lines.DoorFrontAt(belt) + lines.DoorBack()) / 2});
    Use(mesh, UpholsteryOf(lines.family)).BevelledBox({0, -0.27, -0.06}, {0.03, 0.22, 0.84}, 0.012);
    Use(mesh, coat::kDash).BevelledBox({-0.035, -0.4, -0.05}, {0.12, 0.06, 0.72}, 0.025);
    Use(mesh, coat::kAluminium).BevelledBox({-0.02, -0.23, 0.22}, {0.02, 0.03, 0.13}, 0.008);
    Use(mesh, coat::kHollow).Disc({-0.004, -0.56, 0.25}, -kRight, 0.08);
}

// On the right-hand pillar.
void AddGrabHandle(MeshBuilder& mesh, const CabLines& lines) {
    // A point on the pillar, which follows the slope of the door's front edge. With proud at 0 it
    // touches the driver's lining; 0.04 holds the bar clear for a hand.
    const auto on_pillar = [&](double above_belt, double proud) {
        const double y = lines.size.belt + above_belt;
        const ShellPoint skin = lines.cab.RightAt({lines.DoorFrontAt(y) + 0.035, y});
        return skin.position - skin.normal * (kInnerLining + proud);
    };
    const Ring handle{on_pillar(0.14, 0), on_pillar(0.17, 0.04), on_pillar(0.43, 0.04), on_pillar(0.46, 0)};
    // Restores the mesh's settings afterwards, so that the soft crease does not spread to later
    // parts.
    const auto pen = mesh.Saved();
    Use(mesh, coat::kDash.Shaded(0.7)).Crease(70).Tube(RoundedPath(handle, 0.03, 3), 0.012, 8, kNoCaps);
}

// Lockers and a radio above the windscreen, the trim of each side, and the bunk.
void AddLivingSpace(MeshBuilder& mesh, const CabLines& lines) {
    const CabMeasures& size = lines.size;
    // Under a low roof the lockers shrink to the room between header and eaves: 0.15 of room gives
    // a height of 0.15, centred 0.095 above the header.
    const double height = std::min(0.2, lines.Eaves() - size.header), y = size.header + 0.02 + height / 2;
    // Measured at the top of the lockers, where the front of the cab has fallen back furthest, or
    // their upper edge could come through the skin.
    const double front = lines.DoorFrontAt(y + height / 2) + 0.04, face = front - 0.2,
                 width = 2 * (lines.HalfWidthAt(y) - 0.1);
    Use(mesh, coat::kHeadlining.Shaded(0.8)).BevelledBox({0, y, front - 0.1}, {width, height, 0.2}, 0.025);
    Use(mesh, coat::kGlossBlack).Box({0, y, face}, {0.36, 0.4 * height, 0.02});
    // The radio's front is at face - 0.01, so the display floats 1 mm before it and does not
    // flicker.
    mesh.Surface(Color::Hex(0x60d8a0), finish::kLamp)
        .Plate({-0.05, y, face - 0.011}, {0.12, 0.14 * height}, Face::kBack);
    mesh.Mirrored([&] {
        Use(mesh, UpholsteryOf(lines.family)).BevelledBox({0.62, y, face}, {0.72, 0.7 * height, 0.024}, 0.01);
        AddDoorCard(mesh, lines);
        AddGrabHandle(mesh, lines);
    });

    // The bunk fills what is left between the seats and the back wall. Under 30 cm there is none,
    // which also keeps a negative depth out of the box.
    const double bunk_front = lines.Hips().z - 0.32, bunk_back = lines.family.CabBack() + 0.08;
    if (bunk_front - bunk_back < 0.3) return;
    Use(mesh, UpholsteryOf(lines.family).Shaded(0.8))
        .BevelledBox({0, lines.Hips().y - 0.1, (bunk_front + bunk_back) / 2},
                     {2 * size.half_width - 0.16, 0.36, bunk_front - bunk_back}, 0.05);
}

// The pane on which the rain runs.
MeshData WindshieldMesh(const CabLines& lines) {
    MeshBuilder mesh;
    mesh.Mirrored(
        [&] { Draw(mesh, lines.cab.Within(lines.WindscreenOpening()).Lifted(-0.01).InsideOut(), coat::kGlass); });
    // Done after mirroring, so that the texture runs across the whole pane rather than repeating
    // on each half. The middle of the cab gets u = 0.5; v is 0 at the header and 1 at the belt.
    mesh.Edit(0, [&](Vertex& vertex) {
        vertex.uv = Vec2{InverseLerp(-lines.size.half_width, lines.size.half_width, vertex.position.x),
                         InverseLerp(lines.size.header, lines.size.belt, vertex.position.y)};
    });
    return mesh.Take();
}

// Each side has its own mesh because each shows a picture of its own. The left one is flipped by a
// scale of -1, and both sit 4 mm towards the driver, clear of the glass behind.
void AddMirrorPictures(Blueprint& cab, const CabLines& lines) {
    constexpr double kBeforeGlass = -0.004;
    for (const bool left : {true, false}) {
        MeshBuilder glass;
        glass.Scale({left ? -1 : 1, 1, 1}).Move(kForward * kBeforeGlass);
        AddMirrorGlass(glass, lines, left);
        cab.AddMesh(left ? "l_top_mirror" : "r_top_mirror", glass.Take(),
                    VehicleMaterial(left ? "mirror_l" : "mirror_r"));
    }
}

// A faint light of its own keeps the cab's shapes readable in shadow and at night.
MeshData WithCabLight(MeshData mesh) {
    // The light comes from above and behind. A face turned straight to it glows at 16, one turned
    // away at 2, and one edge-on at 9.
    constexpr double kOnTops = 16, kOnUndersides = 2;
    for (Vertex& vertex : mesh.vertices) {
        const double lit = InverseLerp(-1, 1, glm::dot(Vec3{vertex.normal}, Normalized(kUp - kForward)));
        // Taking the larger value keeps lamps and displays that already glow brighter from being
        // dimmed.
        vertex.finish.glow = std::max(vertex.finish.glow, static_cast<std::uint8_t>(Lerp(kOnUndersides, kOnTops, lit)));
    }
    return mesh;
}

}  // namespace

// The lining of the right-hand door alone, with no mirroring.
MeshData DoorSeenFromOutside(const CabLines& lines) {
    MeshBuilder mesh;
    Line(mesh, Walls(lines).Within(lines.Doorway()), lines, kOuterLining);
    const Outline card = OutlineBetween({lines.DoorBack() + 0.1, lines.size.belt - 0.42},
                                        {lines.DoorFrontAt(lines.size.belt) - 0.1, lines.size.belt - 0.18});
    // A further kDecal inwards, since the card would otherwise share a surface with the lining.
    Draw(mesh, lines.cab.Within(Zone::FromRight(card)).Lifted(-kOuterLining - kDecal).InsideOut(),
         UpholsteryOf(lines.family));
    return mesh.Take();
}

MeshData CabSeenFromOutside(const CabLines& lines) {
    MeshBuilder mesh;
    // The doorway is cut out on both sides, but one lining, the right-hand one, is put back. The
    // left doorway stays open in this mesh.
    const Shell walls = Walls(lines).Without(lines.Doorway());
    mesh.Mirrored([&] { Line(mesh, walls, lines, kOuterLining); }).Append(DoorSeenFromOutside(lines));
    AddFloor(mesh, lines);
    AddSeats(mesh, lines, false);
    AddDashboardBody(mesh, lines);
    const auto pen = mesh.At(SteeringWheelPose(lines));
    // Twelve segments are enough through a window; the driver's wheel has 40.
    AddSteeringRim(mesh, lines.family, 12);
    return mesh.Take();
}

Blueprint DrawCabInterior(const CabLines& lines) {
    Blueprint cab;
    MeshBuilder mesh;
    const Shell walls = Walls(lines);
    mesh.Mirrored([&] { Line(mesh, walls, lines, kInnerLining); });
    AddFloor(mesh, lines);
    AddSeats(mesh, lines, true);
    AddLivingSpace(mesh, lines);
    AddDashboardBody(mesh, lines);
    // Fittings go partly into the mesh and partly into the blueprint, so this has to come before
    // the mesh is taken.
    AddDashboardFittings(cab, mesh, lines);
    cab.AddMesh("cab_trim", WithCabLight(mesh.Take()), VehicleMaterial("cab"));
    // The wheel's mesh is built round its own hub and placed by this part's pose, so it can be
    // turned without touching the trim.
    cab.Add("steering_column", SteeringWheelPose(lines))
        .AddMesh("steer", WithCabLight(SteeringWheelMesh(lines.family)), VehicleMaterial("cab"));
    cab.AddMesh("windshield", WindshieldMesh(lines), VehicleMaterial("glass_interior"));
    AddMirrorPictures(cab, lines);
    return cab;
}

}  // namespace fw
