/*
 * Gives each company its look by the position of its row, so rows must keep the order of the name
 * ids, and a missing one would have a null icon.
 */
#pragma once

#include "engine/core/color.h"
#include "game/profile/company.h"

namespace fw {

// A company's colours and emblem.
struct CompanyLivery {
    Color color;
    Color lettering;
    Color walls;
    // Points to a string literal, which nobody has to free.
    const char* icon;
};

// By company name id.
inline constexpr CompanyLivery kCompanyLiveries[Company::kNameCount] = {
    {Color::Hex(0x2c8c46), kWhite, Color::Hex(0xe4ead8), "eco"},
    {Color::Hex(0x1c449c), Color::Hex(0xffd83c), Color::Hex(0xd4dce8), "public"},
    {Color::Hex(0xc42630), kWhite, Color::Hex(0xecebe8), "verified_user"},
    {Color::Hex(0xf07c18), kWhite, Color::Hex(0x8c9096), "inventory_2"},
    {Color::Hex(0xf2c21c), Color::Hex(0x24262a), Color::Hex(0x6c7c8c), "keyboard_double_arrow_up"},
};

}  // namespace fw
