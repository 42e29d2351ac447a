/*
 * Keeps the coefficient sets as constants, with one table that ties each kind of tyre to its name
 * and its set. Lookup by kind indexes the table, while lookup by name searches it and casts the
 * row's position back to the kind. Both break if the rows and the enum fall out of step. The sets
 * last as long as the program, so returned references stay valid.
 */
#include "game/vehicle/physics/tire_parameters.h"

namespace fw {
namespace {

// The two competition sets fill the optional third member; the others leave it empty.
constexpr TireParameters kCompetitionFront{
    {1.5, 0, 1600, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.15, -8.5, -0.29, 17.8, -2.4},
    {1.5, -10, 1950, 23.3, 390, 0.05, 0, 0.055, -0.024, 0.014, 0.26},
    AligningCoefficients{2.2, -3.9, -3.9, -1.26, -8.2, 0.025, 0, 0.044, -0.58, 0.18, 0.043, 0.048, -0.0035, -0.18, 0.14,
                         -1.029, 0.27, -1.1}};
constexpr TireParameters kCompetitionRear{
    {1.5, 0, 1800, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4},
    {1.5, -12, 1700, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26},
    AligningCoefficients{2.2, -4.1, -3.9, -1.36, -8.1, 0.025, 0, 0.044, -0.58, 0.18, 0.043, 0.048, -0.0035, -0.18, 0.14,
                         -1.029, 0.27, -1.1}};
// A negative a[1] makes grip fade with load: at 5 kN and grip 1 the sideways peak is (-20 * 5 +
// 1600) * 5 = 7500 N, not 8000.
constexpr TireParameters kSuperSportFront{
    {1.5, -20, 1600, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.15, -8.5, -0.29, 17.8, -2.4},
    {1.5, -40, 1950, 23.3, 390, 0.05, 0, 0.055, -0.024, 0.014, 0.26}};
constexpr TireParameters kSuperSportRear{
    {1.5, -27, 1800, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4},
    {1.5, -55, 1700, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26}};
// With a[11] to a[13] at 0 the sideways curve has no shift, so there is no side force without a
// slip angle.
constexpr TireParameters kSport{{1.4, 0, 1800, 2600, 8.726, 0, -0.359, 1, 0, -0.00611, -0.0322, 0, 0, 0, 0},
                                {1.65, 0, 1690, 0, 229, 0, 0, 0, -1, 0, 0}};
constexpr TireParameters kTouring{
    {1.55, -27, 1750, 1900, 7.2, 0.014, -0.24, 1, -0.03, -0.0013, -0.15, -8.5, -0.29, 17.8, -2.4},
    {1.65, -55, 1800, 23.3, 410, 0.075, 0, 0.055, -0.024, 0.014, 0.26}};
constexpr TireParameters kOffRoad{
    {1.4, 0, 1800, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4},
    {1.5, 0, 1700, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26}};
// Here a[1] and b[1] are 0, so peak force is proportional to load: at 10 kN and grip 1, 20000 N
// sideways and 23000 N lengthwise.
constexpr TireParameters kTruck{
    {1.4, 0, 2000, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4},
    {1.5, 0, 2300, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26}};

// In the order of Tires.
constexpr struct {
    std::string_view name;
    // A reference, so front and rear rows can share one set without a copy.
    const TireParameters& parameters;
} kKinds[] = {
    {"competition_front", kCompetitionFront},
    {"competition_rear", kCompetitionRear},
    {"supersport_front", kSuperSportFront},
    {"supersport_rear", kSuperSportRear},
    {"sport_front", kSport},
    {"sport_rear", kSport},
    {"touring_front", kTouring},
    {"touring_rear", kTouring},
    {"offroad_front", kOffRoad},
    {"offroad_rear", kOffRoad},
    {"truck_front", kTruck},
    {"truck_rear", kTruck},
};

}  // namespace

// The index is not checked, so `kind` must be one of the enumerators.
const TireParameters& ParametersOf(Tires kind) { return kKinds[static_cast<int>(kind)].parameters; }

// The name must match exactly, case included.
std::optional<Tires> TiresNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (kKinds[i].name == name) return static_cast<Tires>(i);
    return std::nullopt;
}

}  // namespace fw
