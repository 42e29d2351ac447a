#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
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

// The store's side on the disk: the profile and its last good copy. It writes on a thread of its own, so that a
// slow disk never holds up a frame, and it keeps trying for as long as the disk refuses.
class ProfileKeeper {
public:
    // Reads what was kept into `values`.
    ProfileKeeper(const std::filesystem::path& folder, StoredValues& values);
    ~ProfileKeeper();

    void Write(const StoreChanges& changes);

private:
    void KeepWriting();
    bool TryToWrite(const StoreChanges& changes);
    void RefreshGoodCopy() const;

    FolderLock lock_;
    std::filesystem::path profile_;
    std::filesystem::path good_copy_;
    StoreChanges everything_;  // the writer's own view of the whole profile
    bool failure_logged_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    StoreChanges waiting_;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace fw
