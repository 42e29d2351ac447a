#include "engine/store/profile_keeper.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/database.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kRetryInterval{500};

void WriteFile(const fs::path& file, const StoreChanges& changes) {
    Database database(file);
    database.Transaction([&] {
        database.Run("CREATE TABLE IF NOT EXISTS profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        if (changes.wipe) database.Run("DELETE FROM profile");
        for (const auto& [key, value] : changes.values)
            database.Run("INSERT OR REPLACE INTO profile VALUES (?, ?)", {key, value});
    });
}

void SetAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    LogWarning("{}; {}", reason, error ? "it cannot be set aside" : "it is set aside as " + aside.filename().string());
}

// Nothing when the file is missing, was never written, or is damaged.
std::optional<StoredValues> ReadFile(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return std::nullopt;
    try {
        Database database(file);
        database.Run("PRAGMA integrity_check", {}, [&](Database::Row row) {
            if (row[0] != StoredValue("ok")) throw DamagedDatabase("{}: the file is damaged", file.string());
        });
        if (fs::is_empty(file, error)) return std::nullopt;
        StoredValues values;
        database.Run("SELECT CAST(key AS TEXT), value FROM profile", {},
                     [&](Database::Row row) { values[std::get<std::string>(row[0])] = row[1]; });
        return values;
    } catch (const DamagedDatabase& damage) {
        SetAside(file, damage.what());
        return std::nullopt;
    }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;  // a folder that cannot be made shows when the first write fails
    fs::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw Error("Another game is already using {0}. A second window needs a folder of its own: ./run --data-dir {0}-2",
                folder.string());
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

ProfileKeeper::ProfileKeeper(const fs::path& folder, StoredValues& values)
    : lock_(folder), profile_(folder / "profile.db"), good_copy_(folder / "profile-good.db") {
    const std::optional<StoredValues> kept = ReadFile(profile_);
    values = kept ? *kept : ReadFile(good_copy_).value_or(StoredValues{});
    everything_ = {.wipe = true, .values = values};
    if (!kept) waiting_ = everything_;
    writer_ = std::thread(&ProfileKeeper::KeepWriting, this);
}

ProfileKeeper::~ProfileKeeper() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void ProfileKeeper::Write(const StoreChanges& changes) {
    const std::lock_guard lock(mutex_);
    waiting_.Append(changes);
    wake_.notify_one();
}

void ProfileKeeper::KeepWriting() {
    RefreshGoodCopy();
    StoreChanges unwritten;
    for (bool last_round = false; !last_round;) {
        std::unique_lock lock(mutex_);
        if (unwritten.IsEmpty()) {
            wake_.wait(lock, [this] { return closing_ || !waiting_.IsEmpty(); });
        } else {
            wake_.wait_for(lock, kRetryInterval, [this] { return closing_; });
        }
        const StoreChanges fresh = std::exchange(waiting_, {});
        last_round = closing_;
        lock.unlock();

        everything_.Append(fresh);
        unwritten.Append(fresh);
        if (!unwritten.IsEmpty() && TryToWrite(unwritten)) unwritten = {};
    }
    RefreshGoodCopy();
}

bool ProfileKeeper::TryToWrite(const StoreChanges& changes) {
    try {
        std::error_code ignored;
        fs::create_directories(profile_.parent_path(), ignored);
        WriteFile(profile_, fs::exists(profile_, ignored) ? changes : everything_);
        failure_logged_ = false;
        return true;
    } catch (const Error& error) {
        if (!std::exchange(failure_logged_, true)) LogError("The profile cannot be saved for now: {}", error.what());
        return false;
    }
}

void ProfileKeeper::RefreshGoodCopy() const {
    // A damaged copy makes way for a sound one at once: the game may well be killed before it closes.
    for (bool retry = false;; retry = true) {
        try {
            return WriteFile(good_copy_, everything_);
        } catch (const DamagedDatabase& damage) {
            if (retry) return;
            SetAside(good_copy_, damage.what());
        } catch (const Error&) {
            return;  // the older copy stays as it is, and the profile's own writes report the trouble
        }
    }
}

}  // namespace fw
