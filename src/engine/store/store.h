#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/store/stored_values.h"

namespace fw {

class ProfileKeeper;

// Integers, floats and texts under keys, read from memory. All of a frame's writes reach the disk together or not
// at all, so a saved game is never half written.
class Store : public Service {
public:
    // Kept in memory only.
    Store();
    // Kept in `folder`. It is an Error when another game is using that folder.
    explicit Store(const std::filesystem::path& folder);
    ~Store() override;

    // A key that is absent, or that holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    const StoredValue* Find(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, StoredValue value);
    void DeleteAll();

private:
    void Run(Phase phase) override;
    void Commit();

    StoredValues values_;
    StoreChanges uncommitted_;
    std::unique_ptr<ProfileKeeper> keeper_;
};

}  // namespace fw
