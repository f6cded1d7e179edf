#pragma once
// The SQLite file behind PrefsStore: one table of (key, type, value) rows,
// WAL journal, statements prepared once at opening.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/prefs_value.hpp"
#include "platform/prefs/sqlite_handles.hpp"

namespace engine {

class PrefsDatabase;

enum class PrefsOpenFault {
    None,
    Damaged,      // not a database, failed the integrity check, or a foreign table layout
    Unavailable,  // could not be opened at all (folder, permissions, locks)
};

struct PrefsOpening {
    std::unique_ptr<PrefsDatabase> database;  // null unless fault is None
    PrefsOpenFault fault = PrefsOpenFault::None;
    std::string reason;
};

class PrefsDatabase {
public:
    // Opens or creates the file and reads every readable row into `entries`.
    static PrefsOpening Open(const std::filesystem::path& file, PrefsEntries& entries);

    // One write transaction; after a failed step call Rollback.
    bool Begin();
    bool DeleteAll();
    bool Put(const std::string& key, const PrefsValue& value);
    bool Commit();
    void Rollback();
    // SQLite's text for the last failure.
    const std::string& LastError() const;

private:
    explicit PrefsDatabase(SqliteConnection connection);
    bool PrepareStatements();
    bool Execute(sqlite3_stmt* statement);

    SqliteConnection connection_;
    // Declared after the connection so they are finalized before it closes.
    SqliteStatement begin_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
    SqliteStatement deleteAll_;
    SqliteStatement put_;
    std::string lastError_;
};

}  // namespace engine
