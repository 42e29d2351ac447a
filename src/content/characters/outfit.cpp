/*
 * Turns a named entry of the data file into an Outfit, with required colours, optional details,
 * and words that Choice maps to enum values.
 */
#include "content/characters/outfit.h"

#include "engine/core/data_file.h"

namespace fw {
namespace {

// `names` follows the enum's order, and the first is the default.
template <typename Enum>
Enum Choice(const DataNode& entry, std::string_view key, std::initializer_list<std::string_view> names) {
    if (!entry.Has(key)) return Enum{};
    const auto found = std::ranges::find(names, entry.Get<std::string>(key));
    // Fail must not return: an unknown word leaves found at the end, and the cast below would give
    // a value outside the enum.
    if (found == names.end()) entry[key].Fail("is not one of the choices");
    // The position in names is the enum's value: "bun" stands at 2, which is Hair::kBun.
    return static_cast<Enum>(found - names.begin());
}

}  // namespace

Outfit LoadOutfit(const std::string& name) {
    const DataNode& entry = LoadData("characters.yaml")[name];
    // Skin, top, bottom and shoes have no fallback here, unlike the rest. The designated fields
    // have to keep the order of the struct.
    return {.skin = entry.Get<Color>("skin"),
            .hair_color = entry.Get("hair_color", kBlack),
            .top = entry.Get<Color>("top"),
            .bottom = entry.Get<Color>("bottom"),
            .shoes = entry.Get<Color>("shoes"),
            .hat_color = entry.Get("hat_color", kBlack),
            .jacket = entry.Has("jacket") ? std::optional(entry.Get<Color>("jacket")) : std::nullopt,
            .hair = Choice<Hair>(entry, "hair", {"short", "long", "bun", "receding"}),
            .hat = Choice<Hat>(entry, "hat", {"none", "cap", "peaked_cap", "helmet"}),
            .sleeves = Choice<Sleeves>(entry, "sleeves", {"long", "short"}),
            .legwear = Choice<Legwear>(entry, "legwear", {"trousers", "shorts", "skirt"}),
            .gilet = entry.Get("gilet", false),
            .reflective = entry.Get("reflective", false),
            .beard = entry.Get("beard", false),
            .slender = entry.Get("slender", false),
            .close_up = entry.Get("close_up", false)};
}

}  // namespace fw
