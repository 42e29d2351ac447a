#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/store/stored_values.h"

namespace fw {

// Keeps other games out of a folder. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

// How the profile was found at the start.
enum class ProfileFound {
    kAsKept,        // the profile itself, or nothing yet: a first launch
    kFromGoodCopy,  // the profile was damaged or gone, and its last good copy served
    kBothDamaged,   // both were damaged and are set aside: the career starts afresh
    kUnreadable,    // a file is there that cannot be read; nothing is written over it
};

// The store's side on the disk: the profile and its last good copy. It writes on a thread of its own, so that a
// slow disk never holds up a frame, and it keeps trying for as long as the disk refuses.
class ProfileKeeper {
public:
    // Reads what was kept into `values`.
    ProfileKeeper(const std::filesystem::path& folder, StoredValues& values);
    ~ProfileKeeper();

    // With `keep_good_copy`, the good copy follows as soon as these changes are on the disk.
    void Write(const StoreChanges& changes, bool keep_good_copy = false);
    // Tries the disk again now, and not at the next round.
    void TryAgain();
    // True once all that was written is on the disk; false when the disk refuses it or the time is up.
    bool WaitUntilWritten(std::chrono::milliseconds longest);

    ProfileFound Found() const { return found_; }
    // Changes that the disk has refused and that wait in memory. Never so for a profile that cannot be read:
    // that one is not written at all.
    bool IsFailing() const { return failing_; }

private:
    void KeepWriting();
    bool TryToWrite(const StoreChanges& changes);
    bool RefreshGoodCopy() const;

    FolderLock lock_;
    std::filesystem::path profile_;
    std::filesystem::path good_copy_;
    ProfileFound found_ = ProfileFound::kAsKept;
    StoreChanges everything_;  // the writer's own view of the whole profile
    std::atomic<bool> failing_ = false;
    std::string first_failure_;  // of the writes that fail now

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    StoreChanges waiting_;
    bool behind_ = false;  // changes have come that are not on the disk yet
    int rounds_begun_ = 0;
    int rounds_done_ = 0;
    bool good_copy_due_ = false;
    bool try_now_ = false;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace fw
