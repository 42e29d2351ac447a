#pragma once

#include "engine/store/store.h"
#include "game/profile/level.h"

namespace fw {

enum class Currency { kMoney, kGold };

struct Price {
    int amount = 0;
    Currency currency = Currency::kMoney;

    // A player in debt cannot afford even what is free.
    bool IsAffordable() const { return Balance() >= amount; }

    // Takes it from the profile, if it is affordable.
    bool Pay() const {
        if (!IsAffordable()) return false;
        (currency == Currency::kGold ? Level::SetGold : Level::SetMoney)(Balance() - amount);
        The<Store>().KeepGoodCopy();
        return true;
    }

    int Balance() const { return currency == Currency::kGold ? Level::GetGold() : Level::GetMoney(); }
};

}  // namespace fw
