// A copy is loaded whole or not at all, and what is loaded can be saved and loaded again.
#include "engine/store/store.h"
#include "game/services/cloud_user_data.h"

static void Load(const fw::CloudUserData& data) {
    const fw::CloudUserData before = fw::CloudUserDataOfProfile();
    const bool loaded = fw::WriteToProfile(data);
    const fw::CloudUserData after = fw::CloudUserDataOfProfile();
    if (loaded ? !fw::WriteToProfile(after) : after != before) std::abort();
    fw::The<fw::Store>().DeleteAll();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr const char* kKeys[] = {"purchasedtrucks", "truckstats", "truckinfo", "trailerinfo", "level"};
    const std::string text(data, data + size);
    if (const auto values = fw::cloud::FromJson(text)) Load(*values);
    if (size > 0) Load({{kKeys[data[0] % std::size(kKeys)], text.substr(1)}, {"money", "7"}});
    return 0;
}
