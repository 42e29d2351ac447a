#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>

#include "engine/core/error.h"
#include "engine/store/stored_values.h"

struct sqlite3;

namespace fw {

// The file is there, but it is no sound database.
struct DamagedDatabase : Error {
    using Error::Error;
};

// An SQLite file. Every failure is an Error that names it.
class Database {
public:
    using Row = std::span<const StoredValue>;

    // Creates the file when it is missing.
    explicit Database(std::filesystem::path file);

    // Runs one statement, with `arguments` in place of its question marks.
    void Run(const char* sql, std::initializer_list<StoredValue> arguments = {},
             const std::function<void(Row)>& on_row = {});
    // Once this returns, all that `work` wrote is on the disk. If it throws, none of it is.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace fw
