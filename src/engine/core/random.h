#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/service.h"

namespace fw {

// A small generator that gives the same numbers on every machine. Upper bounds are exclusive.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed = 0) : state_(seed) {}

    constexpr std::uint64_t Bits() {
        std::uint64_t x = state_ += 0x9e3779b97f4a7c15;
        x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
        x = (x ^ x >> 27) * 0x94d049bb133111eb;
        return x ^ x >> 31;
    }
    constexpr double Unit() { return static_cast<double>(Bits() >> 11) * 0x1p-53; }
    constexpr double Real(double min, double max) { return min + (max - min) * Unit(); }
    // An empty range gives `min`.
    constexpr int Int(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min + static_cast<std::int64_t>(Bits() % (std::int64_t{max} - min)));
    }
    constexpr bool Chance(double probability) { return Unit() < probability; }
    template <typename Items>
    constexpr auto& Pick(Items& items) {
        return items[Int(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint64_t state_;
};

// The generator that the rules share. Builders and effects keep their own, so that drawing never changes the game.
struct SharedRandom : Service, Random {
    using Random::Random;
};

inline int RandomInt(int min, int max) { return The<SharedRandom>().Int(min, max); }
inline double RandomReal(double min, double max) { return The<SharedRandom>().Real(min, max); }

}  // namespace fw
