/*
 * Runs SQL on one SQLite connection and turns failed result codes into exceptions. Run takes a
 * statement through its whole life: prepare, bind, step, finalize. Transaction wraps the calls to
 * Run that its work makes, and Check decides whether a failure means a damaged file or some other
 * trouble.
 */
#include "engine/store/database.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/core/owned.h"

namespace fw {
namespace {

constexpr int kBusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const int* whole = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *whole);
    if (const auto* wide = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *wide);
    if (const float* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    if (const double* wide = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *wide);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite read the text in place, so the value must outlive the statement's
    // steps. In Run the argument list does.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

StoredValue ReadColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) {
        const std::int64_t whole = sqlite3_column_int64(statement, column);
        // SQLite does not record which width was bound, so the value decides: 5 comes back as an
        // int even if it was stored as 64 bits, and 3000000000 stays wide.
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
            return static_cast<int>(whole);
        return whole;
    }
    if (type == SQLITE_FLOAT) {
        const double real = sqlite3_column_double(statement, column);
        if (std::abs(real) <= std::numeric_limits<float>::max()) return static_cast<float>(real);
        return real;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The text is fetched before its length, because fetching may convert the value and change its
    // size. NULL becomes an empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

Database::Database(std::filesystem::path file) : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file_.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that Check can read its message and the throw still closes it.
    connection_.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

void Database::Run(const char* sql, std::initializer_list<StoredValue> arguments,
                   const std::function<void(Row)>& on_row) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const Owned<sqlite3_stmt, sqlite3_finalize> finalizer(statement);
    // SQLite counts parameters from 1, but columns from 0.
    int index = 0;
    for (const StoredValue& argument : arguments) Check(Bind(statement, ++index, argument));

    std::vector<StoredValue> row(sqlite3_column_count(statement));
    int result = SQLITE_OK;
    // One buffer serves every row, so on_row must copy what it wants to keep.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int column = 0; column < std::ssize(row); ++column) row[column] = ReadColumn(statement, column);
        if (on_row) on_row(row);
    }
    if (result != SQLITE_DONE) Check(result);
}

void Database::Transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock now, so a busy file fails before any work is done. It stands
    // outside the try because there is nothing to roll back yet.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Called directly with its result ignored, since a throw from Run would replace the error
        // that is under way.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    const char* reason = sqlite3_errmsg(connection_.get());
    // Our statements are sound, so a plain error means that the tables are not what they should be.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedDatabase("{}: {}", file_.string(), reason);
    throw Error("{}: {}", file_.string(), reason);
}

}  // namespace fw
