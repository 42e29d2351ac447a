/*
 * Reads the truck families from a data file and turns a truck's number into a model with its own
 * price, weight and axles. TruckFamilies parses the file on the first call and keeps the result.
 * TruckModelOf looks the number up in each family's ids, and its place there is the number of
 * extra rear axles, so the order of ids in the file carries meaning. MakeModel then works out the
 * dealer's figures and the places of the axles and the hitch.
 */
#include "content/vehicles/trucks/truck_family.h"

#include <span>

#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "game/vehicle/truck_rules.h"

namespace fw {
namespace {

constexpr const char* kFile = "vehicles/trucks.yaml";
// Stands in when a family gives no overhang.
constexpr double kUsualOverhang = 1.42;

// In the order of their enums.
constexpr std::string_view kGrilleNames[] = {"bars", "slots", "mesh", "upright"};
constexpr std::string_view kLampNames[] = {"blade", "tower", "strip", "square", "round"};
constexpr std::string_view kDashNames[] = {"classic", "modern", "digital"};
constexpr std::string_view kFittingNames[] = {"visor",       "spoiler",    "deflectors",   "skirts",     "stacks",
                                              "horns",       "chrome",     "black_bumper", "black_mask", "split_screen",
                                              "bunk_window", "roof_lamps", "wing",         "stripes"};

// Ahead of where a lone rear axle stands, for one, two and three rear axles.
struct RearAxles {
    double first, hitch;
};
// Indexed by the number of extra axles. With 1.33 between axles, two stand at 0.6 and -0.73 and
// three at 1.15, -0.18 and -1.51, so the group stays roughly around the lone axle's place. Its
// length is also the limit on a family's ids.
constexpr RearAxles kRearAxles[] = {{0, 0.6}, {0.6, 0.2}, {1.15, 0.1}};
constexpr double kAxleSpacing = 1.33;
constexpr double kSwingRoom = 2.2;  // between cab and hitch, for a trailer's corners to pass the deflectors

// The place in the list is cast to an enum or used as a bit number by the callers, so a list and
// its enum must change together. The word has to match exactly.
int IndexOf(const DataNode& word, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, word.As<std::string>());
    if (found == names.end()) word.Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

CabMeasures ReadCab(const DataNode& cab) {
    const auto metres = [&](std::string_view key) { return cab.Get<double>(key); };
    // Filled by position, so the order here must follow the fields of CabMeasures. The file gives
    // full widths, while the drawing code works with half, for the cab as for the bonnet.
    return {metres("length"), metres("width") / 2, metres("sill"), metres("belt"),   metres("header"),
            metres("roof"),   metres("rake"),      metres("brow"), metres("corner"), metres("bow")};
}

BonnetMeasures ReadBonnet(const DataNode& bonnet) {
    return {bonnet.Get<double>("length"), bonnet.Get<double>("width") / 2, bonnet.Get<double>("height"),
            bonnet.Get<double>("corner")};
}

GrilleMeasures ReadGrille(const DataNode& grille) {
    const Vec2 half_width = grille.Get<Vec2>("half_width");
    return {static_cast<GrilleStyle>(IndexOf(grille["style"], kGrilleNames)),
            grille.Get<double>("bottom"),
            grille.Get<double>("top"),
            half_width.x,
            half_width.y,
            grille.Get<int>("rows")};
}

DealerData ReadDealer(const DataNode& dealer) {
    return {dealer.Get<int>("price"), dealer.Get<int>("gold"), dealer.Get<int>("power"), dealer.Get<int>("torque"),
            dealer.Get<int>("weight")};
}

TruckFamily ReadFamily(const DataNode& node) {
    TruckFamily family{.name = node.Key(),
                       .ids = node["ids"].AsList<int>(),
                       .dealer = ReadDealer(node["dealer"]),
                       .wheelbase = node.Get<double>("wheelbase"),
                       .overhang = node.Get("overhang", kUsualOverhang),
                       .cab = ReadCab(node["cab"]),
                       .grille = ReadGrille(node["grille"]),
                       .lamp_style = static_cast<LampStyle>(IndexOf(node["lamps"]["style"], kLampNames)),
                       .lamp_height = node["lamps"].Get<double>("height"),
                       .dash_style = static_cast<DashStyle>(IndexOf(node["inside"]["dash"], kDashNames)),
                       .upholstery = node["inside"].Get<Color>("upholstery"),
                       .fascia = node["inside"].Get<Color>("fascia")};
    // MakeModel uses the place in ids as an index into kRearAxles, so a longer list must be
    // stopped here.
    if (family.ids.size() > std::size(kRearAxles)) node["ids"].Fail("names more than three trucks");
    if (node.Has("bonnet")) family.bonnet = ReadBonnet(node["bonnet"]);
    for (const DataNode& fitting : node["fittings"]) family.fittings.set(IndexOf(fitting, kFittingNames));
    return family;
}

// Works on its own copy, so the family's figures stay as read. Power and torque are the same for
// any number of axles.
DealerData WithExtraAxles(DealerData dealer, int extra_axles) {
    if (extra_axles == 0) return dealer;
    // The file's list starts with the entry for one extra axle, hence the minus one.
    const DataNode& extra = LoadData(kFile)["extra_axles"].At(extra_axles - 1);
    const auto dearer = [](int price, double share, int step) {
        // Adds a share and rounds to the nearest step: 91300 with 0.12 more is 102256, or 204.5
        // steps of 500, which rounds to 205 and gives 102500. Weight grows by a fixed amount
        // instead.
        return step * static_cast<int>(std::lround(price * (1 + share) / step));
    };
    dealer.price = dearer(dealer.price, extra.Get<double>("price"), 500);
    dealer.gold = dearer(dealer.gold, extra.Get<double>("gold"), 5);
    dealer.weight += extra.Get<int>("weight");
    return dealer;
}

TruckModel MakeModel(const TruckFamily& family, int extra_axles) {
    const DealerData dealer = WithExtraAxles(family.dealer, extra_axles);
    const RearAxles& rear = kRearAxles[extra_axles];
    TractorMeasures gear;
    // The front axle comes first and the rear ones follow from front to back. The chassis drawing
    // counts on this when it starts at index 1.
    gear.axles_z = {family.FrontAxle()};
    for (int axle = 0; axle <= extra_axles; ++axle)
        gear.axles_z.push_back(-family.FrontAxle() + rear.first - axle * kAxleSpacing);
    // With the front axle at 1.8, three rear axles would put the hitch at -1.7. A cab back at 0.3
    // allows no further forward than -1.9, so -1.9 is taken.
    gear.hitch_z = std::min(-family.FrontAxle() + rear.hitch, family.CabBack() - kSwingRoom);
    gear.mass = dealer.weight;
    gear.power = dealer.power;
    gear.torque = dealer.torque;
    gear.top_speed_kmh = family.TopSpeedKmh();
    return {family.ids[extra_axles], family, dealer, gear};
}

}  // namespace

// The first truck speaks for the whole family, so ids must not be empty.
double TruckFamily::TopSpeedKmh() const { return TopSpeed(ids.front()).value(); }

const std::vector<TruckFamily>& TruckFamilies() {
    // Set up once, even if several threads ask at the same time, so references to the families
    // stay good. If reading throws, the next call tries again.
    static const std::vector<TruckFamily> families = [] {
        std::vector<TruckFamily> read;
        for (const DataNode& node : LoadData(kFile)["families"]) read.push_back(ReadFamily(node));
        return read;
    }();
    return families;
}

// The model is made anew on each call. If two families list the same number the first one wins,
// and a number that none lists throws.
TruckModel TruckModelOf(int id) {
    for (const TruckFamily& family : TruckFamilies())
        if (const auto found = std::ranges::find(family.ids, id); found != family.ids.end())
            return MakeModel(family, static_cast<int>(found - family.ids.begin()));
    throw Error("{} lists no truck {}", kFile, id);
}

}  // namespace fw
