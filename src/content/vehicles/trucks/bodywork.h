// The outside of a cab while it is being built. Only its right half is drawn; the left is its reflection.
#pragma once

#include "content/vehicles/parts/blueprint.h"
#include "content/vehicles/parts/coats.h"
#include "content/vehicles/trucks/cab_lines.h"

namespace fw {

// One mesh for each material.
struct Panels {
    MeshBuilder paint, trim, glass;
};

struct Bodywork {
    explicit Bodywork(const CabLines& cab_lines) : lines(cab_lines), family(cab_lines.family) {}

    // Takes the zone out of whatever is painted.
    void Cut(const Zone& zone) { openings.push_back(zone); }
    // Cuts the zone out of `shell` and sinks a floor behind it.
    void Recess(const Shell& shell, const Zone& zone, double depth, const Coat& floor);
    // Brightwork on dear trucks, plastic on the others.
    const Coat& Garnish() const { return family.Has(Fitting::kChrome) ? coat::kChrome : coat::kPlastic; }

    const CabLines& lines;
    const TruckFamily& family;
    Panels body, door;
    MeshBuilder lamp_glass;
    MeshBuilder lone_trim;  // not reflected
    std::vector<Zone> openings;
    std::vector<Zone> seams;  // dark lines on what the openings leave
    double dark_below = 0;    // the height up to which the shell is bare plastic
    Blueprint places;         // lamp points and the like
};

// Flat details lie this far above the paint, and details on details twice as far.
inline constexpr double kDecal = 0.004;

// Grille, bumper and the panel above them.
void AddFace(Bodywork& work);
void AddHeadlamps(Bodywork& work);
// Windows, door, steps and wheel arch.
void AddFlank(Bodywork& work);
// Whatever the family's list of fittings bolts on, and the back wall.
void AddFittings(Bodywork& work);

// The housing and arms of a door mirror, and its two glasses with the picture laid on them.
void AddMirrorHousing(Panels& door, const CabLines& lines, bool drivers_side);
void AddMirrorGlass(MeshBuilder& mesh, const CabLines& lines, bool drivers_side);

// Lays the livery's picture on painted panels that stand where they do on the truck.
MeshData WithLivery(MeshBuilder& paint, const CabLines& lines);

}  // namespace fw
