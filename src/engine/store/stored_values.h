#pragma once

#include <map>
#include <string>
#include <variant>

namespace fw {

using StoredValue = std::variant<int, float, std::string>;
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
