/*
 * Turns closed shore outlines into a raster of signed distances, positive on land. MeasureInland
 * first writes each distance as negative, as if all were sea, and FlipInside then changes the sign
 * of what an outline encloses. ReadLine turns the flat lists of numbers into points for it.
 */
#include "content/world/plan/coast.h"

#include "engine/core/data_file.h"

namespace fw {
namespace {

constexpr double kShoreReach = 600;

// Turns the sign of every point inside an outline.
void FlipInside(const std::vector<Vec2>& outline, Raster<float>& inland) {
    std::vector<double> crossings;
    for (int row = 0; row < kRasterSize.y; ++row) {
        // The outlines run along the map's northern edge, which must count as inside them.
        const double y = Raster<float>::PlaceOf({0, row}).y + (row == 0 ? 1 : -1);
        crossings.clear();
        Vec2 a = outline.back();
        for (const Vec2& b : outline) {
            // Counting a corner level with the row as below it makes an outline that passes
            // through it cross once. Level edges are skipped, so InverseLerp never divides by
            // zero.
            if ((a.y > y) != (b.y > y)) crossings.push_back(Lerp(a.x, b.x, InverseLerp(a.y, b.y, y)));
            a = b;
        }
        std::sort(crossings.begin(), crossings.end());
        // A closed outline crosses a row an even number of times, so sorted crossings pair up as
        // entry and exit.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const auto column = [](double x) { return static_cast<int>((x - kMapSouthWest.x) / kRasterStep); };
            const int last = std::min(column(crossings[i + 1]), kRasterSize.x - 1);
            // Crossings 2.4 and 5.7 steps from the western edge flip columns 3 to 5. An outline
            // inside another flips its points back.
            for (int x = std::max(column(crossings[i]) + 1, 0); x <= last; ++x) inland[{x, row}] *= -1;
        }
    }
}

}  // namespace

std::vector<Vec2> ReadLine(const DataNode& numbers) {
    if (numbers.size() < 4 || numbers.size() % 2 != 0) numbers.Fail("needs two or more x, z pairs");
    std::vector<Vec2> line;
    for (std::size_t i = 0; i < numbers.size(); i += 2)
        line.emplace_back(numbers.At(i).As<double>(), numbers.At(i + 1).As<double>());
    return line;
}

Raster<float> MeasureInland(const DataNode& outlines) {
    std::vector<std::vector<Vec2>> shores;
    for (const DataNode& outline : outlines) shores.push_back(ReadLine(outline));

    Raster<float> inland(-kShoreReach);
    for (const auto& shore : shores)
        for (std::size_t i = 0; i < shore.size(); ++i)
            inland.NearSegment(shore[i], shore[(i + 1) % shore.size()], kShoreReach,
                               [](float& value, double distance) { value = std::max<float>(value, -distance); });
    // Must wait until all segments are measured: the maximum above picks the nearest shore only
    // while the values are negative.
    for (const auto& shore : shores) FlipInside(shore, inland);
    return inland;
}

}  // namespace fw
