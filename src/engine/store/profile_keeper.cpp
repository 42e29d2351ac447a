/*
 * Loads the profile at the start, then writes changes to it on a thread of its own. Write,
 * TryAgain and the destructor leave changes and flags under mutex_ and wake KeepWriting, which
 * takes them over and works on the disk unlocked. Once the thread runs, everything_ and
 * first_failure_ are used by it alone and need no lock. If a file is unreadable the thread is
 * never started, and writer_.joinable() is how the other methods tell.
 */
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
    // One transaction covers the wipe and the new values, so a crash between them cannot leave an
    // emptied profile. The wipe comes first, or it would delete the values just written.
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
    // Earlier damaged files are kept: if "profile.db.damaged-1" exists, this one becomes
    // "profile.db.damaged-2".
    do aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    LogWarning("{}; {}", reason, error ? "it cannot be set aside" : "it is set aside as " + aside.filename().string());
}

enum class Outcome { kRead, kMissing, kDamaged, kUnreadable };

struct ReadResult {
    Outcome outcome;
    StoredValues values;
};

// Only a file that is not there is missing. One that is there and cannot be read is never taken for missing, or
// a new career would be written over it once the disk lets the game in again.
ReadResult ReadFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // Tested before the error, because a missing file can set the error as well.
    if (status.type() == fs::file_type::not_found) return {Outcome::kMissing};
    if (error) {
        LogError("{} cannot be read: {}", file.string(), error.message());
        return {Outcome::kUnreadable};
    }
    try {
        Database database(file);
        // A sound file gives the single row "ok"; other rows describe damage.
        database.Run("PRAGMA integrity_check", {}, [&](Database::Row row) {
            if (row[0] != StoredValue("ok")) throw DamagedDatabase("{}: the file is damaged", file.string());
        });
        // SQLite takes a file of zero bytes for an empty database, so it passes the check above.
        // Without this line the SELECT would fail for want of a table, and the file would count as
        // damaged.
        if (fs::is_empty(file, error)) return {Outcome::kMissing};
        StoredValues values;
        database.Run("SELECT CAST(key AS TEXT), value FROM profile", {},
                     [&](Database::Row row) { values[std::get<std::string>(row[0])] = row[1]; });
        return {Outcome::kRead, std::move(values)};
    } catch (const DamagedDatabase& damage) {
        // The exception has already closed the database on its way here, so the file is not open
        // when it is renamed.
        SetAside(file, damage.what());
        return {Outcome::kDamaged};
    } catch (const Error& trouble) {
        LogError("{}; nothing is written over it", trouble.what());
        return {Outcome::kUnreadable};
    }
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) {
    std::error_code ignored;  // a folder that cannot be made shows when the first write fails
    fs::create_directories(folder, ignored);
    // The lock belongs to this descriptor and lasts until it is closed. O_CLOEXEC keeps a program
    // started from the game from inheriting it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere stops the game. If the folder cannot be opened, or locking fails
    // for another reason, it goes on without a lock.
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(descriptor_);
    throw Error("Another game is already using {0}. A second window needs a folder of its own: ./run --data-dir {0}-2",
                folder.string());
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

ProfileKeeper::ProfileKeeper(const fs::path& folder, StoredValues& values)
    : lock_(folder), profile_(folder / "profile.db"), good_copy_(folder / "profile-good.db") {
    ReadResult kept = ReadFile(profile_);
    if (kept.outcome == Outcome::kUnreadable) {
        found_ = ProfileFound::kUnreadable;
        LogWarning("This game is played in memory only, and nothing of it is saved");
        return;
    }
    const bool from_profile = kept.outcome == Outcome::kRead;
    // A missing profile is looked for in the good copy too. If both are missing, found_ stays
    // kAsKept; if one is damaged and the other missing, it becomes kBothDamaged.
    if (!from_profile) {
        ReadResult copy = ReadFile(good_copy_);
        if (copy.outcome == Outcome::kUnreadable) {
            found_ = ProfileFound::kUnreadable;
            LogWarning("This game is played in memory only, and nothing of it is saved");
            return;
        }
        if (copy.outcome == Outcome::kRead) {
            found_ = ProfileFound::kFromGoodCopy;
            LogWarning("The last good copy of the profile serves in its place");
        } else if (kept.outcome == Outcome::kDamaged || copy.outcome == Outcome::kDamaged) {
            found_ = ProfileFound::kBothDamaged;
        }
        kept = std::move(copy);
    }
    values = std::move(kept.values);
    // With the wipe set, writing everything_ to a file leaves exactly this profile there, whatever
    // the file held before.
    everything_ = {.wipe = true, .values = values};
    if (!from_profile) waiting_ = everything_;
    // Started last, since the thread uses the members set above without a lock.
    writer_ = std::thread(&ProfileKeeper::KeepWriting, this);
}

ProfileKeeper::~ProfileKeeper() {
    if (!writer_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, or the writer could check its condition just before the change,
        // fall asleep just after the notification and miss it.
        closing_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void ProfileKeeper::Write(const StoreChanges& changes, bool keep_good_copy) {
    if (!writer_.joinable()) return;  // a profile that cannot be read is not written over
    const std::lock_guard lock(mutex_);
    waiting_.Append(changes);
    good_copy_due_ = good_copy_due_ || keep_good_copy;
    behind_ = behind_ || !changes.IsEmpty();
    wake_.notify_one();
}

bool ProfileKeeper::WaitUntilWritten(std::chrono::milliseconds longest) {
    if (!writer_.joinable()) return false;
    std::unique_lock lock(mutex_);
    // If round 5 is under way, its failure does not count, and only a failed round 6 ends the wait
    // early. Success ends it as soon as nothing is behind.
    const int begun = rounds_begun_;  // a round under way may have begun before the disk was freed
    return written_.wait_for(lock, longest, [&] { return !behind_ || (failing_ && rounds_done_ > begun); }) && !behind_;
}

void ProfileKeeper::TryAgain() {
    if (!writer_.joinable()) return;
    const std::lock_guard lock(mutex_);
    try_now_ = true;
    wake_.notify_one();
}

void ProfileKeeper::KeepWriting() {
    RefreshGoodCopy();
    StoreChanges unwritten;
    bool good_copy_due = false;
    for (bool last_round = false; !last_round;) {
        std::unique_lock lock(mutex_);
        // With nothing left over the thread sleeps until it is needed. After a refusal it waits
        // out the interval, which new changes do not cut short; only closing or TryAgain does.
        if (unwritten.IsEmpty() && !good_copy_due) {
            wake_.wait(lock, [this] { return closing_ || try_now_ || good_copy_due_ || !waiting_.IsEmpty(); });
        } else {
            wake_.wait_for(lock, kRetryInterval, [this] { return closing_ || try_now_; });
        }
        const int round = ++rounds_begun_;
        const StoreChanges fresh = std::exchange(waiting_, {});
        good_copy_due = std::exchange(good_copy_due_, false) || good_copy_due;
        try_now_ = false;
        // Read under the same lock that emptied waiting_, so the last round includes all that was
        // queued before closing.
        last_round = closing_;
        lock.unlock();

        everything_.Append(fresh);
        // Refused changes stay here and are merged with newer ones, so the next attempt writes
        // them together.
        unwritten.Append(fresh);
        if (!unwritten.IsEmpty() && TryToWrite(unwritten)) unwritten = {};
        failing_ = !unwritten.IsEmpty();
        // The copy follows only a profile that is whole on the disk.
        if (unwritten.IsEmpty() && good_copy_due) good_copy_due = !RefreshGoodCopy();
        lock.lock();
        // Write may have queued more while the disk was busy, so an empty unwritten alone does not
        // mean that all is saved.
        behind_ = !unwritten.IsEmpty() || !waiting_.IsEmpty();
        rounds_done_ = round;
        lock.unlock();
        written_.notify_all();
    }
    if (!unwritten.IsEmpty()) LogError("The game closes, and its last changes could not be saved");
    RefreshGoodCopy();
}

bool ProfileKeeper::TryToWrite(const StoreChanges& changes) {
    try {
        std::error_code ignored;
        fs::create_directories(profile_.parent_path(), ignored);
        // If the file has vanished, the changes alone would make a profile with only those keys,
        // so the whole of it is written.
        WriteFile(profile_, fs::exists(profile_, ignored) ? changes : everything_);
        // A full disk may have kept the first complaint out of the log file, so this one says it again.
        if (failing_) LogInfo("The disk takes the profile again, after: {}", std::exchange(first_failure_, ""));
        return true;
    } catch (const Error& error) {
        // failing_ still holds the last round's result here, because KeepWriting updates it after
        // this returns. A run of failures is thus logged once.
        if (!failing_) {
            LogError("The profile cannot be saved for now: {}", error.what());
            first_failure_ = error.what();
        }
        return false;
    }
}

bool ProfileKeeper::RefreshGoodCopy() const {
    // A damaged copy makes way for a sound one at once: the game may well be killed before it closes.
    for (bool retry = false;; retry = true) {
        try {
            WriteFile(good_copy_, everything_);
            return true;
        } catch (const DamagedDatabase& damage) {
            // The first time, the damaged copy is moved away and the loop writes a new file.
            // Damage in that one as well ends the attempt.
            if (retry) return false;
            SetAside(good_copy_, damage.what());
        } catch (const Error&) {
            return false;  // the older copy stays as it is, and the profile's own writes report the trouble
        }
    }
}

}  // namespace fw
