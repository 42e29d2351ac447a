/*
 * Turns a few slices of a body into rows of points and lofts them into a shell. UprightHull stacks
 * level storeys and rounds off the top, while LyingHull lines stations up from front to back and
 * rounds off the front. Each RowOf gives the same number of points for any slice, because the loft
 * joins points by their place in the row. Closed then adds a last row on x = 0, where the mirrored
 * half meets.
 */
#include "content/vehicles/parts/hulls.h"

namespace fw {
namespace {

constexpr double kCrown = 0.035;   // how far the middle of a roof or a nose stands proud
constexpr double kBarrel = 0.012;  // likewise the middle of a side, so that reflections travel along it

// As (cosine, sine).
Outline QuarterCircle(int steps) { return Arc({}, 1, 0, 90, steps); }

std::vector<Vec3> RowOf(const Storey& storey) {
    // The corners end at this narrower x; only the point half way along the side reaches the full
    // half width.
    const double flank = storey.half_width - kBarrel;
    std::vector<Vec3> row{{0, storey.y, storey.back}};
    for (const Vec2& turn : QuarterCircle(3))
        row.emplace_back(flank - storey.back_corner * (1 - turn.y), storey.y,
                         storey.back + storey.back_corner * (1 - turn.x));
    row.emplace_back(storey.half_width, storey.y, (storey.back + storey.front) / 2);

    const auto add_front = [&](double x, double set_back) {
        // The bow takes nothing off at x = 0 and its full depth at the flank, so `front` is the z
        // of the middle.
        row.emplace_back(x, storey.y, storey.front - set_back - storey.bow * Square(x / flank));
    };
    for (const Vec2& turn : QuarterCircle(5))
        add_front(flank - storey.front_corner * (1 - turn.x), storey.front_corner * (1 - turn.y));
    for (const double share : {0.55, 0.0}) add_front((flank - storey.front_corner) * share, 0);
    return row;
}

std::vector<Vec3> RowOf(const Station& station) {
    // Keeps the shoulder smaller than a thin slice: a shoulder of 0.3 on a height of 0.2 becomes
    // 0.18.
    const double radius = std::min({station.shoulder, 0.9 * (station.top - station.bottom), 0.9 * station.half_width});
    const double edge = station.top - kCrown * std::min(1.0, station.top - station.bottom);
    std::vector<Vec3> row{{station.half_width, station.bottom, station.z}};
    for (const Vec2& turn : QuarterCircle(4))
        row.emplace_back(station.half_width - radius * (1 - turn.x), edge - radius * (1 - turn.y), station.z);
    row.emplace_back((station.half_width - radius) / 2, Lerp(edge, station.top, 0.8), station.z);
    row.emplace_back(0, station.top, station.z);
    return row;
}

// The row drawn in to the middle line, which closes the body.
std::vector<Vec3> Closed(std::vector<Vec3> row, const Vec3& bulge) {
    double widest = 0;
    for (const Vec3& point : row) widest = std::max(widest, point.x);
    for (Vec3& point : row) point = Vec3{0, point.y, point.z} + bulge * (point.x / widest);
    return row;
}

}  // namespace

Shell UprightHull(std::vector<Storey> storeys, double roof, double edge_radius) {
    const Storey eaves = storeys.back();
    storeys.pop_back();
    // The first turn repeats the eaves, which is why they were popped above. The last stops kCrown
    // below `roof`, and the closing row bulges up by that much.
    for (const Vec2& turn : QuarterCircle(3)) {
        const double inset = edge_radius * (1 - turn.x);
        Storey storey = eaves;
        storey.y = Lerp(eaves.y, roof - kCrown, turn.y);
        storey.half_width -= inset;
        storey.front -= 2 * inset;
        storey.back += inset / 2;
        storeys.push_back(storey);
    }
    Shell::Rows rows;
    for (const Storey& storey : storeys) rows.push_back(RowOf(storey));
    rows.push_back(Closed(rows.back(), kUp * kCrown));
    return Shell::Loft(rows);
}

Shell LyingHull(std::vector<Station> stations, double nose) {
    constexpr double kTopShare = 0.5;  // the top edge of the nose is sharper than its sides
    const Station first = stations.front();
    stations.erase(stations.begin());
    // Each station goes in before the previous one, so the row drawn in most ends up foremost,
    // kCrown behind the given z.
    for (const Vec2& turn : QuarterCircle(4)) {
        Station station = first;
        station.z = first.z - kCrown - nose * (1 - turn.y);
        station.half_width -= nose * (1 - turn.x);
        station.top -= kTopShare * std::min(nose, first.top - first.bottom) * (1 - turn.x);
        stations.insert(stations.begin(), station);
    }
    Shell::Rows rows;
    for (const Station& station : stations) rows.push_back(RowOf(station));
    rows.insert(rows.begin(), Closed(rows.front(), kForward * kCrown));
    return Shell::Loft(rows);
}

}  // namespace fw
