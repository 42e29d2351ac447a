#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw {

// One line of three fields, parted by commas.
struct PromotionFile {
    std::string campaign;  // also the stored key of the counter of its showings
    std::string store_link;
    std::string image_address;
    bool whole = false;  // all three are there; those missing are empty

    // Nothing when there is no campaign, or when it would be counted under one of the profile's own keys.
    static std::optional<PromotionFile> Parse(std::string_view text);
};

}  // namespace fw
