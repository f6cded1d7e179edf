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
    // The database may come out read-only (a file the user cannot write).
    static PrefsOpening Open(const std::filesystem::path& file, PrefsEntries& entries);
    // Opens an existing file for reading only, as a read-only folder allows,
    // and reads every readable row into `entries`. Nothing of the file changes.
    static PrefsOpening OpenReadOnly(const std::filesystem::path& file, PrefsEntries& entries);

    // Writes would fail: the connection is read-only.
    bool ReadOnly() const;
    // Moves what the write-ahead log holds into the file and empties the log,
    // which gives its space back (after a save failed for want of space).
    void Checkpoint();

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
