#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace fw {

// A whole number is an int wherever it fits one, and a real a float. The wider ones come only from a file, and are kept
// as they are so that they go back to the disk unchanged, but no field reads them.
using StoredValue = std::variant<int, float, std::string, std::int64_t, double>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

struct StoreChanges {
    bool wipe = false;  // before the values are written
    StoredValues values;

    bool IsEmpty() const { return !wipe && values.empty(); }
    void Append(const StoreChanges& later) {
        if (later.wipe) *this = {.wipe = true};
        for (const auto& [key, value] : later.values) values.insert_or_assign(key, value);
    }
};

}  // namespace fw
