/*
 * Writes whole numbers by two features of the pattern, its count of zeros and whether it has a
 * comma, and takes the grouping mark from the Device service.
 */
#include "engine/core/number_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/device.h"

namespace fw {
namespace {

char ThousandsSeparator() {
    const std::string& language = The<Device>().language;
    if (language == "fr") return ' ';
    return language == "de" || language == "it" || language == "es" || language == "pt" ? '.' : ',';
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (pattern == "n0") pattern = "#,##0";
    const double whole = std::isfinite(value) ? std::round(value) : 0;
    // Zero starts without digits, so the pattern's zeros alone decide whether it shows. NaN and
    // infinity count as zero.
    std::string digits = whole == 0 ? "" : fmt::format("{:.0f}", std::abs(whole));

    const std::size_t least_digits = std::ranges::count(pattern, '0');
    if (digits.size() < least_digits) digits.insert(0, least_digits - digits.size(), '0');
    // Working from the right keeps the remaining positions valid: 1234567 gets marks at 4, then at
    // 1.
    if (pattern.find(',') != pattern.npos)
        for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(at, 1, ThousandsSeparator());
    return whole < 0 ? '-' + digits : digits;
}

}  // namespace fw
