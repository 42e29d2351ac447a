// The dealer's range: sixteen models, most of which also come with more rear axles.
#pragma once

#include <array>

namespace fw {

inline constexpr int kNoTruck = -1;
inline constexpr int kMostRearAxles = 3;

// A model's truck ids with one, two and three rear axles.
using AxleVariants = std::array<int, kMostRearAxles>;

inline constexpr AxleVariants TruckAxleVariants[] = {
    {0, 10, 16},        {1, 26, kNoTruck}, {2, 18, 19},        {3, 11, 17},
    {4, 24, kNoTruck},  {5, 25, kNoTruck}, {6, 12, 13},        {7, 22, 23},
    {8, 14, 15},        {9, 20, 21},       {27, 33, 34},       {28, 35, kNoTruck},
    {29, 36, kNoTruck}, {30, 37, 38},      {31, 39, kNoTruck}, {32, kNoTruck, kNoTruck},
};
inline constexpr int kModelCount = std::size(TruckAxleVariants);

// The truck's row of that table.
constexpr int ModelOf(int truck_id) {
    for (int model = 0; model < kModelCount; ++model)
        for (const int variant : TruckAxleVariants[model])
            if (variant == truck_id) return model;
    return 0;
}

}  // namespace fw
