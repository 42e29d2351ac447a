#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/core/service.h"

namespace fw {

// The addresses and ids of everything outside the game. data/settings.yaml lists them all, empty; a settings.yaml
// in the player's own folder fills in those it names.
class ServiceSettings : public Service {
public:
    ServiceSettings();

    // By its dotted name, such as "links.privacy". An unknown name is an Error.
    const std::string& Get(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    // Takes every setting of `file` that it can read. What it cannot read keeps its value, and comes back as one line
    // each that names the file and the line.
    std::vector<std::string> Override(const DataNode& file);

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace fw
