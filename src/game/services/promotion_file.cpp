#include "game/services/promotion_file.h"

#include "engine/core/text.h"
#include "game/profile/profile_keys.h"

namespace fw {

std::optional<PromotionFile> PromotionFile::Parse(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ',');
    if (fields.size() < 3 || fields[0].empty() || IsProfileKey(fields[0])) return std::nullopt;
    return PromotionFile{std::string(fields[0]), std::string(fields[1]), std::string(fields[2])};
}

}  // namespace fw
