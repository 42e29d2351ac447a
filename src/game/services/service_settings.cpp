#include "game/services/service_settings.h"

#include "engine/core/error.h"

namespace fw {
namespace {

template <typename Visit>
void ForEachSetting(const DataNode& file, Visit visit) {
    if (file.IsScalar() || file.IsList()) file.Fail("expected groups of settings");
    for (const DataNode& group : file) {
        if (!group.IsMap()) group.Fail("expected a group of settings");
        for (const DataNode& setting : group) visit(group.Key() + '.' + setting.Key(), setting);
    }
}

}  // namespace

ServiceSettings::ServiceSettings() {
    ForEachSetting(LoadData("settings.yaml"),
                   [this](const std::string& name, const DataNode& node) { values_[name] = node.As<std::string>(); });
}

const std::string& ServiceSettings::Get(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) throw Error("data/settings.yaml: there is no setting \"{}\"", name);
    return found->second;
}

void ServiceSettings::Set(std::string_view name, std::string value) { values_[std::string(name)] = std::move(value); }

void ServiceSettings::Override(const DataNode& file) {
    ForEachSetting(file, [this](const std::string& name, const DataNode& node) {
        if (!values_.contains(name)) node.Fail("there is no such setting");
        Set(name, node.As<std::string>());
    });
}

}  // namespace fw
