#pragma once

#include "content/vehicles/parts/shell.h"
#include "content/vehicles/trucks/truck_family.h"

namespace fw {

// The shape of a family's cab, on which its outside, its inside and its accessories all agree. Shells, zones and
// places are those of the right-hand side.
class CabLines {
public:
    static constexpr double kBumperBottom = 0.36;
    static constexpr double kRoofEdge = 0.17;  // radius
    static constexpr double kArchRadius = kWheelRadius + 0.1;

    explicit CabLines(const TruckFamily& truck_family);

    const TruckFamily& family;
    const CabMeasures& size;
    const Shell cab;
    // What carries the grille, and what carries the lamps and the wheel arch: the bonnet and its wings, or the cab.
    const Shell nose, wings;

    double FrontAt(double y) const;
    double HalfWidthAt(double y) const;
    double WingHalfWidth() const;
    double Eaves() const { return size.roof - kRoofEdge; }
    double DoorFrontAt(double y) const;
    double DoorBack() const;
    double GrilleHalfWidthAt(double y) const;

    // In (x, y).
    Outline Windscreen() const;
    Outline Grille() const;
    // In (z, y).
    Outline Door() const;
    Outline SideWindow() const;
    Outline WheelArch() const;

    Zone WindscreenOpening(double margin = 0) const;
    Zone Doorway() const;
    // An outline in (x, y) on the nose or the wings.
    Zone OnFace(const Outline& outline) const;

    // The driver's, who sits on the left.
    Vec3 Eyes() const;
    Vec3 Hips() const { return Eyes() - Vec3{0, 0.7, 0.04}; }
    double Floor() const { return Eyes().y - 1.08; }
    // The middle of the main glass. Its +z looks into the glass.
    Pose Mirror(bool drivers_side) const;

private:
    Shell LoftCab() const;
    Shell LoftBonnet() const;
    Shell LoftWings() const;
};

}  // namespace fw
