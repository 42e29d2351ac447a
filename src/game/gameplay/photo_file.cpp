#include "game/gameplay/photo_file.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/store/store.h"

namespace fw {
namespace {

constexpr std::string_view kCounterKey = "screenshot";

}  // namespace

std::optional<std::filesystem::path> SavePhoto(const Image& photo, const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    const auto file_of = [&](unsigned number) { return folder / fmt::format("screenshot{}.png", number); };

    unsigned number = std::max(The<Store>().GetInt(kCounterKey), 0);
    for (std::error_code unreadable; std::filesystem::exists(file_of(number), unreadable);) ++number;
    try {
        WritePng(photo, file_of(number));
    } catch (const Error& error) {
        LogError("{}", error.what());
        return std::nullopt;
    }
    The<Store>().SetInt(kCounterKey, static_cast<int>(number + 1));
    return file_of(number);
}

}  // namespace fw
