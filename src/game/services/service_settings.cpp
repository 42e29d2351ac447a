/*
 * Holds the settings in one map from dotted name to text. The constructor fills it from the game's
 * own file and stops at the first fault; Override then lays a second file over it and collects the
 * faults instead. The names loaded first are the ones that Override accepts.
 */
#include "game/services/service_settings.h"

#include "engine/core/error.h"
#include "engine/net/address.h"
#include "engine/net/room_protocol.h"

namespace fw {
namespace {

// Joins group and key with a dot: "privacy" in the group "links" is visited as "links.privacy".
template <typename Visit>
void ForEachSetting(const DataNode& file, Visit visit) {
    if (file.IsScalar() || file.IsList()) file.Fail("expected groups of settings");
    for (const DataNode& group : file) {
        if (!group.IsMap()) group.Fail("expected a group of settings");
        for (const DataNode& setting : group) visit(group.Key() + '.' + setting.Key(), setting);
    }
}

// A mistyped address is told at the start, and not in the middle of a game.
void CheckAddress(const DataNode& setting, const std::string& address) {
    try {
        // The parsed address is dropped; what counts is whether parsing throws. The error is
        // raised again through the setting's node, so that it tells where the mistake is.
        Address::Parse(address, rooms::kUsualPort);
    } catch (const Error& error) {
        setting.Fail(error.what());
    }
}

}  // namespace

ServiceSettings::ServiceSettings() {
    ForEachSetting(LoadData("settings.yaml"),
                   [this](const std::string& name, const DataNode& node) { values_[name] = node.As<std::string>(); });
}

// The result refers to the stored text, so a later Set of the same name changes what the caller
// sees.
const std::string& ServiceSettings::Get(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) throw Error("data/settings.yaml: there is no setting \"{}\"", name);
    return found->second;
}

// Adds a name that is not there yet, without complaint. Override therefore checks the name first.
void ServiceSettings::Set(std::string_view name, std::string value) { values_[std::string(name)] = std::move(value); }

std::vector<std::string> ServiceSettings::Override(const DataNode& file) {
    std::vector<std::string> unread;
    // Runs one step and turns its Error into a line of the result, so that one bad setting does
    // not cost the others.
    const auto take = [&unread](const auto& read) {
        try {
            read();
        } catch (const Error& error) {
            unread.emplace_back(error.what());
        }
    };
    if (file.IsScalar() || file.IsList()) take([&] { file.Fail("expected groups of settings"); });
    if (!file.IsMap()) return unread;
    for (const DataNode& group : file) {
        if (!group.IsMap()) take([&] { group.Fail("expected a group of settings"); });
        // The Error above was caught by take, so the group has to be skipped separately.
        if (!group.IsMap()) continue;
        for (const DataNode& setting : group) {
            take([&] {
                const std::string name = group.Key() + '.' + setting.Key();
                if (!values_.contains(name)) setting.Fail("there is no such setting");
                std::string value = setting.As<std::string>();
                // An empty address is allowed, as it selects the local server.
                if (name == "rooms.server" && !value.empty()) CheckAddress(setting, value);
                // Comes after every check, so a setting that fails keeps its old value.
                Set(name, std::move(value));
            });
        }
    }
    return unread;
}

}  // namespace fw
