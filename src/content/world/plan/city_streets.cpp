// Turns a street plan's drawing into nodes and streets.
#include <map>

#include "content/world/plan/planning.h"
#include "content/world/plan/yard_layout.h"
#include "engine/core/data_file.h"
#include "game/world/regions.h"

namespace fw {
namespace {

constexpr double kBow = 20;  // how far the corner of a bowed street lies off its chord
constexpr double kStreetStep = 10;
constexpr double kHedgeBeyondYards = 6;

// A character of the drawing: x counts columns and y rows, from the top.
using Cell = Vec2i;

// Reversing a row swaps left and right, so the two brackets must change places for a street to bow
// the mirrored way. The marks ^ and v bow up and down and stay as they are.
void Mirror(std::string& row) {
    std::ranges::reverse(row);
    for (char& mark : row) mark = mark == '(' ? ')' : mark == ')' ? '(' : mark;
}

// Reads a drawing on a grid where junctions and the streets between them alternate, so one cell is
// half a block: a block of 100 metres makes cells of 50. The constructor checks and mirrors the
// rows; the methods then turn cells into places on the map.
class StreetPlan {
public:
    StreetPlan(const DataNode& entry, const Vec2& centre)
        : drawing_(LoadData("world/street_plans.yaml")[entry.Get<std::string>("plan")]),
          rows_(drawing_.AsList<std::string>()),
          centre_(centre),
          cell_size_(entry.Get<Vec2>("block") / 2),
          twist_(Yaw(entry.Get<double>("twist", 0))) {
        // Find and Last take the first row's length for the whole drawing, so a shorter row would
        // be read past its end.
        for (const std::string& row : rows_)
            if (row.size() != rows_.front().size()) drawing_.Fail("has rows of different lengths");
        if (entry.Get("mirrored", false)) std::ranges::for_each(rows_, Mirror);
    }

    Cell Last() const { return {std::ssize(rows_.front()) - 1, std::ssize(rows_) - 1}; }
    // Distances run between the middles of cells: nine columns of 50 metres span 8 * 50 = 400,
    // half of which is 200.
    Vec2 HalfSize() const { return Vec2(Last()) * cell_size_ / 2; }
    [[noreturn]] void Fail(std::string_view problem) const { drawing_.Fail(problem); }

    Vec2 PlaceOf(const Cell& cell) const {
        // Rows count down from the top but the map's y grows to the north, so row 0 gets the
        // largest y.
        const Vec2 offset = Vec2{cell.x, Last().y - cell.y} * cell_size_ - HalfSize();
        // The ring is left untwisted, parallel to the axes, because OuterKerbs and the city's
        // limits measure it by a plain half size. The twist turns what lies within.
        const bool on_ring = cell.x == 0 || cell.y == 0 || cell.x == Last().x || cell.y == Last().y;
        return centre_ + (on_ring ? offset : OnMap(twist_ * AtHeight(offset, 0)));
    }

    // Goes row by row from the top left. AddStreets numbers nodes and roads in this order, so it
    // decides their ids.
    std::vector<std::pair<Cell, char>> Find(std::string_view marks) const {
        std::vector<std::pair<Cell, char>> found;
        for (int y = 0; y <= Last().y; ++y)
            for (int x = 0; x <= Last().x; ++x)
                if (marks.find(rows_[y][x]) != std::string_view::npos) found.emplace_back(Cell{x, y}, rows_[y][x]);
        return found;
    }

private:
    // A reference, so the loaded data must outlive the plan. It is declared before rows_ because
    // members are initialised in this order and rows_ is read from it.
    const DataNode& drawing_;
    std::vector<std::string> rows_;
    Vec2 centre_;
    Vec2 cell_size_;
    Quat twist_;
};

Vec2 BowOf(char mark) {
    switch (mark) {
        case '^': return {0, kBow};
        case 'v': return {0, -kBow};
        case '(': return {-kBow, 0};
        case ')': return {kBow, 0};
        default: return {0, 0};
    }
}

// Nodes come first, since each street looks up the two at its ends. Their arms are left empty
// here.
void AddStreets(Europe& europe, CityPlan& city, const StreetPlan& plan) {
    std::map<std::pair<int, int>, int> node_at;
    for (const auto& [cell, mark] : plan.Find("+")) {
        node_at[{cell.x, cell.y}] = std::ssize(europe.nodes);
        city.nodes.push_back(std::ssize(europe.nodes));
        europe.nodes.push_back({.at = plan.PlaceOf(cell), .city = city.id, .arms = {}});
    }
    const auto end_at = [&](const Cell& cell) {
        const auto node = node_at.find({cell.x, cell.y});
        if (node == node_at.end()) plan.Fail("has a street that ends at no junction");
        return RoadEnd{node->second, city.id, city.region};
    };
    for (const auto& [cell, mark] : plan.Find("-|^v()")) {
        // The row tells which way a street runs, as a bow mark alone does not. A mark at (1, 0)
        // joins the junctions (0, 0) and (2, 0); one at (0, 1) joins (0, 0) and (0, 2).
        const Cell step = cell.y % 2 == 0 ? Cell{1, 0} : Cell{0, 1};
        Road street;
        street.start = end_at(cell - step);
        street.end = end_at(cell + step);
        const Vec2 from = europe.nodes[street.start.node].at;
        const Vec2 to = europe.nodes[street.end.node].at;
        // The bowed corner is rounded off, so the street does not reach it: with a bow of 20 its
        // middle passes 15 metres off the chord.
        street.centre = RoundOff({from, (from + to) / 2 + BowOf(mark), to}, kStreetStep);
        city.streets.push_back(std::ssize(europe.roads));
        europe.roads.push_back(std::move(street));
    }
}

}  // namespace

// The id is the city's index, and Europe's constructor uses it to find the same entry again, so
// cities must be laid out in the data's order.
void LayOutCity(Europe& europe, const DataNode& entry) {
    CityPlan city;
    city.id = std::ssize(europe.cities);
    city.name = entry.Get<std::string>("name");
    city.region = RegionOfCity(city.id);
    city.at = entry.Get<Vec2>("at");
    city.style = entry.Get<std::string>("style");
    city.near_ring = entry["near"].AsList<int>();
    city.second_ring = entry["second"].AsList<int>();
    city.company_names = entry["companies"].AsList<int>();
    city.has_tram = entry.Get("tram", false);

    const StreetPlan plan(entry, city.at);
    city.ring_half_size = plan.HalfSize();
    city.limits = {{AtHeight(city.at, 0)}, plan.HalfSize() + yard_layout::kDepth + kHedgeBeyondYards};
    AddStreets(europe, city, plan);
    if (plan.Find("L").size() != 1) plan.Fail("needs one landmark");
    // L goes before P because parks.front() is taken as the landmark's place wherever a city's
    // landmark is needed.
    for (const char* marks : {"L", "P"})
        for (const auto& [cell, mark] : plan.Find(marks)) city.parks.push_back(plan.PlaceOf(cell));
    europe.cities.push_back(std::move(city));
}

}  // namespace fw
