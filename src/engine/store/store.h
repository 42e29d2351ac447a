#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/store/stored_values.h"

namespace fw {

class ProfileKeeper;
enum class ProfileFound;

// What the player has to be told about the profile on the disk.
enum class SaveTrouble {
    kNone,
    kNotSaved,   // the disk refuses; the changes wait in memory and are tried again
    kNotStored,  // the profile cannot be read, so this game is played in memory and never written
};

// Integers, floats and texts under keys, read from memory. All of a frame's writes reach the disk together or not
// at all, so a saved game is never half written.
class Store : public Service {
public:
    // Kept in memory only.
    Store();
    // Kept in `folder`. It is an Error when another game is using that folder.
    explicit Store(const std::filesystem::path& folder);
    ~Store() override;

    // A key that is absent reads as the fallback. One that holds another type is converted when nothing is lost by
    // it ("23601" for 23601, 3.0 for 3), and else reads as the fallback too.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    const StoredValue* Find(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, StoredValue value);
    void DeleteAll();

    // A moment worth keeping (a delivery, a purchase, the pause): once this frame's writes are on the disk, the good
    // copy follows them.
    void KeepGoodCopy() { keep_good_copy_ = true; }
    SaveTrouble Trouble() const;
    ProfileFound Found() const;
    void TryAgain();
    // True once every committed change is on the disk (or there is no disk); false when the disk refuses them or
    // `longest` has passed.
    bool WaitUntilWritten(std::chrono::milliseconds longest);

private:
    void Run(Phase phase) override;
    void Commit();
    template <typename T>
    T Read(std::string_view key, std::optional<T> (*convert)(const StoredValue&), const T& fallback,
           std::string_view type) const;

    StoredValues values_;
    StoreChanges uncommitted_;
    bool keep_good_copy_ = false;
    mutable std::set<std::string, std::less<>> mistyped_;  // keys already logged
    std::unique_ptr<ProfileKeeper> keeper_;
};

}  // namespace fw
