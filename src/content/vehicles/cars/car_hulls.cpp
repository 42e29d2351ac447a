/*
 * Shapes the right half of a car's lower body and of its cabin, each lofted from rows of points
 * that run from tail to nose. LowerHull bends one plan outline to a table of waistlines, and
 * CabinHull draws its rows from cabin slices. Both end with a copy of the top row laid on the
 * middle plane, x = 0. One detail value serves a whole hull, so its rows match in number of
 * points.
 */
#include "content/vehicles/cars/car_hulls.h"

namespace fw {
namespace {

constexpr double kCrown = 0.035;  // how far the middle of a bonnet or a roof stands proud

// A ring round the lower body.
struct Waistline {
    double above_sill, below_top;  // one of the two applies
    double side_inset, end_inset;
};
constexpr double kUnused = -1;
// Ordered from the sill upwards, as LowerHull lofts them in turn and closes the last one.
const std::vector<Waistline> kFineWaistlines{{0, kUnused, 0.05, 0.09},
                                             {0.16, kUnused, 0, 0},
                                             {kUnused, 0.17, 0, 0.015},
                                             {kUnused, 0.045, 0.04, 0.07},
                                             {kUnused, 0, 0.14, 0.18}};
const std::vector<Waistline> kCoarseWaistlines{{0, kUnused, 0.01, 0.03}, {kUnused, 0.1, 0, 0}, {kUnused, 0, 0.06, 0.1}};

// From the middle of the tail to the middle of the nose, as (share of the half width, z).
Outline PlanOf(const CarModel& car, CarDetail detail) {
    const double front = car.front, back = -front;
    // Keeps the points in order along z when the cowl is far forward: with front 2.2 and cowl 1.7
    // this gives 1.5, still behind the next points, which end at 1.8 and beyond.
    const double shoulder = std::min(car.cowl, front - 0.7);
    if (detail == CarDetail::kCoarse)
        return {{0, back}, {0.86, back}, {1, back + 0.2}, {1, shoulder}, {0.97, front - 0.4}, {0.7, front}, {0, front}};
    return {{0, back},           {0.62, back + 0.02},  {0.9, back + 0.1},
            {0.99, back + 0.34}, {1, shoulder},        {0.99, Lerp(shoulder, front - 0.4, 0.6)},
            {0.96, front - 0.4}, {0.83, front - 0.15}, {0.5, front - 0.035},
            {0, front}};
}

double TopAt(const CarModel& car, double z) {
    // The power keeps the bonnet high near the windscreen: halfway to the nose, 0.5 to the 1.6 is
    // 0.33, so only a third of the drop is done.
    return Lerp(car.belt, car.nose, std::pow(InverseLerp(car.cowl, car.front, z), 1.6));
}

std::vector<Vec3> Closed(std::vector<Vec3> row, double crown = kCrown) {
    // Points already in the middle get no crown, so the ends of the row still meet the row below.
    for (Vec3& point : row) point = {0, point.y + (point.x > 0 ? crown : 0), point.z};
    return row;
}

std::vector<Vec3> CabinRow(const CabinSlice& slice, double y, double arch, CarDetail detail) {
    const double w = slice.half_width;
    const Vec3 rear_pillar{w, y, slice.back + kRearPillarSetback},
        front_pillar{w, y, slice.front - kFrontPillarSetback};
    if (detail == CarDetail::kCoarse)
        return {{0, y, slice.back}, {0.84 * w, y, slice.back},  rear_pillar,
                front_pillar,       {0.84 * w, y, slice.front}, {0, y, slice.front}};
    return {{0, y, slice.back}, {0.8 * w, y, slice.back + 0.035},
            rear_pillar,        (rear_pillar + front_pillar) / 2 + Vec3{0.015, arch, 0},
            front_pillar,       {0.84 * w, y, slice.front - 0.09},
            {0, y, slice.front}};
}

}  // namespace

Shell LowerHull(const CarModel& car, CarDetail detail) {
    Shell::Rows rows;
    for (const Waistline& line : detail == CarDetail::kFine ? kFineWaistlines : kCoarseWaistlines) {
        std::vector<Vec3>& row = rows.emplace_back();
        for (const Vec2& point : PlanOf(car, detail)) {
            const double y =
                line.above_sill == kUnused ? TopAt(car, point.y) - line.below_top : car.sill + line.above_sill;
            const double end_inset = point.y > 0 ? line.end_inset : line.end_inset / 2;
            // Scales z so that the nose moves in by the whole inset and points near the middle
            // hardly move: with front 2.2 and inset 0.18 the nose comes to 2.02, and the tail, at
            // half the inset, to -2.11.
            row.emplace_back(point.x * (car.half_width - line.side_inset), y, point.y * (1 - end_inset / car.front));
        }
    }
    rows.push_back(Closed(rows.back()));
    return Shell::Loft(rows);
}

double EavesOf(const CarModel& car) { return car.height - 0.1; }

CabinSlice CabinAt(const CarModel& car, double y) {
    constexpr double kShoulder = 0.06, kTumblehome = 0.16;
    // Counts from the same foot as CabinHull, so the lowest row has no tumblehome.
    const double up = InverseLerp(car.belt - 0.06, EavesOf(car), y);
    return {car.half_width - kShoulder - kTumblehome * up, Lerp(car.cowl, car.roof_front, up),
            Lerp(car.cabin_back, car.roof_back, up)};
}

Shell CabinHull(const CarModel& car, CarDetail detail) {
    constexpr double kArch = 0.025;
    const double foot = car.belt - 0.06, eaves = EavesOf(car);
    const CabinSlice top = CabinAt(car, eaves);
    const CabinSlice roof{top.half_width - 0.1, top.front - 0.18, top.back + 0.1};
    Shell::Rows rows{CabinRow(CabinAt(car, foot), foot, 0, detail), CabinRow(top, eaves, kArch, detail)};
    if (detail == CarDetail::kFine) rows.push_back(CabinRow(roof, car.height - kCrown - kArch, kArch, detail));
    // Both details peak at car.height. For 1.5, the fine roof row lies at 1.44, its arched point
    // at 1.465, and the crown adds the last 0.035; the coarse one goes from eaves at 1.4 straight
    // up by 0.1.
    rows.push_back(Closed(rows.back(), detail == CarDetail::kFine ? kCrown : car.height - eaves));
    return Shell::Loft(rows);
}

}  // namespace fw
