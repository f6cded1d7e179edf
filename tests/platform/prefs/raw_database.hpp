#pragma once
// A plain SQLite connection to a store file, for looking behind PrefsStore's back.

#include <filesystem>
#include <sqlite3.h>
#include <string>

namespace prefs_test {

class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &connection_); }
    ~RawDatabase() { sqlite3_close_v2(connection_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // SQLITE_OK or the error code.
    int Exec(const std::string& sql) { return sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr); }

    // The first column of the first row, or "<error: ...>" / "<no row>".
    std::string QueryText(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            return std::string("<error: ") + sqlite3_errmsg(connection_) + ">";
        }
        std::string text = "<no row>";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            text = column ? column : "";
        }
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* connection_ = nullptr;
};

}  // namespace prefs_test
