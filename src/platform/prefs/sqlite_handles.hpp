#pragma once
// Owning handles for SQLite connections and prepared statements.

#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace engine {

struct SqliteConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// Null when the text does not compile; the reason is then in sqlite3_errmsg.
inline SqliteStatement PrepareStatement(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(connection, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                       &statement, nullptr);
    return SqliteStatement(statement);
}

}  // namespace engine
