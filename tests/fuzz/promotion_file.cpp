/*
 * Feeds arbitrary bytes to the promotion parser and aborts if an accepted file names an empty
 * campaign, "money" or "vehiclepaint7".
 */
#include "game/services/promotion_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fw::PromotionFile::Parse(std::string(data, data + size));
    if (file && (file->campaign.empty() || file->campaign == "money" || file->campaign == "vehiclepaint7"))
        std::abort();
    return 0;
}
