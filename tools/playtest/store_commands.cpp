// Writing and checking the profile. `remember KEY` notes a value, and `gained KEY OP N` checks its growth since.
#include "engine/core/text.h"
#include "engine/store/store.h"
#include "playtest/commands.h"

namespace fw::playtest {
namespace {

// Filled by `remember` and read by `gained`. A second `remember` of a key replaces its value, and
// nothing here empties the map, so values last beyond a relaunch.
std::map<std::string, double> remembered;

// The quotes decide the type: `"5"` is stored as a text, while a bare 5 is tried as an int first.
// Other numbers become a float. The int has to be tried before the real number, or whole numbers
// would be stored as floats as well.
StoredValue TakeValue(Words& words) {
    if (words.NextIsQuoted()) return words.Take();
    const std::string word = words.Take();
    if (const std::optional<int> whole = ParseInt(word)) return *whole;
    if (const std::optional<double> real = ParseReal(word)) return static_cast<float>(*real);
    throw Error("\"{}\" is neither a number nor a quoted text", word);
}

// What is absent counts as 0, or as the empty text.
double AsNumber(const StoredValue* value) {
    // Each get_if gives null for another type and also for a null pointer, so a text falls through
    // to the 0 at the end.
    if (const int* whole = std::get_if<int>(value)) return *whole;
    if (const auto* wide = std::get_if<std::int64_t>(value)) return static_cast<double>(*wide);
    const float* real = std::get_if<float>(value);
    return real ? *real : 0;
}

// Copies the value while the store is at hand, so no pointer into the store outlives the callback.
// An empty result means that the key is absent.
std::optional<StoredValue> Read(Player& player, const std::string& key) {
    std::optional<StoredValue> value;
    player.WithStore([&](const Store& store) {
        if (const StoredValue* found = store.Find(key)) value = *found;
    });
    return value;
}

double ReadNumber(Player& player, const std::string& key) {
    const StoredValue value = Read(player, key).value_or(0);
    return AsNumber(&value);
}

const Command kSet("set", [](Player& player, Words& words) {
    const std::string key = words.Take();
    player.WithStore([&](Store& store) { store.Set(key, TakeValue(words)); });
});

const Command kRemember("remember", [](Player& player, Words& words) {
    const std::string key = words.Take();
    remembered[key] = ReadNumber(player, key);
});

const Condition kStored("stored", [](Player& player, Words& words) -> Check {
    const std::string key = words.Take(), op = words.Take();
    return [&player, key, op, wanted = TakeValue(words)] {
        const std::optional<StoredValue> stored = Read(player, key);
        // Whatever its type, the stored value is turned into text, so a stored int 5 also equals a
        // wanted `"5"`.
        const std::string text = stored ? std::visit([](const auto& v) { return fmt::format("{}", v); }, *stored) : "";
        const std::string* wanted_text = std::get_if<std::string>(&wanted);
        // The type of the wanted value picks the kind of comparison. For texts, compare() gives a
        // number below, at or above 0, which the operator then holds against 0: a stored "a" with
        // `< "b"` gives a negative number and holds. With numbers an absent key counts as 0, so
        // `== 0` holds for it.
        const bool holds = wanted_text ? Compare(text.compare(*wanted_text), op, 0)
                                       : Compare(ReadNumber(player, key), op, AsNumber(&wanted));
        return Finding{holds, stored ? text : "nothing"};
    };
});

const Condition kGained("gained", [](Player& player, Words& words) -> Check {
    const std::string key = words.Take(), op = words.Take();
    // Without this test the lookup below would quietly insert a 0 for an unknown key.
    if (!remembered.contains(key)) throw Error("\"{}\" was not remembered", key);
    // The bound is a number or the name of another key, whose value is read now and stays fixed.
    // The gain itself is worked out at each check: 100 remembered and 150 stored make 50, so `>=
    // 50` holds.
    const double wanted = words.NextIsNumber() ? words.TakeNumber() : ReadNumber(player, words.Take());
    return [&player, key, op, wanted] {
        const double gain = ReadNumber(player, key) - remembered[key];
        return Finding{Compare(gain, op, wanted), fmt::format("a gain of {}", gain)};
    };
});

}  // namespace
}  // namespace fw::playtest
