#pragma once

#include <string>
#include <string_view>

namespace fw {

// Rounds to a whole number, halves away from zero, and writes it by a pattern:
//   "##,###"  thousands grouped as the device's language does it; zero gives an empty text
//   "n0"      the same, but zero gives "0"
//   "00"      at least as many digits as there are zeros
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace fw
