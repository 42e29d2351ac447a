/*
 * Turns a line of text into a promotion, or into nothing if its first field cannot serve as a
 * counter's key.
 */
#include "game/services/promotion_file.h"

#include "engine/core/text.h"
#include "game/profile/profile_keys.h"

namespace fw {

std::optional<PromotionFile> PromotionFile::Parse(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ',');
    if (fields.empty() || fields[0].empty() || IsProfileKey(fields[0])) return std::nullopt;
    const auto field = [&](std::size_t index) { return std::string(index < fields.size() ? fields[index] : ""); };
    // "a,b" gives campaign "a", link "b", an empty image address and whole = false. Fields after
    // the third are ignored.
    return PromotionFile{field(0), field(1), field(2), fields.size() >= 3};
}

}  // namespace fw
