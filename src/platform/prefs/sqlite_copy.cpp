/*
 * Copies whole stores with SQLite's backup API and inspects store files. CopyStore builds a
 * separate file, flushes it and renames it into place, while OverwriteStore writes through SQLite
 * into the target itself; both share RunBackup. StoreDamage and CountEntries only read. Each call
 * opens its own connections and closes them before it returns, so nothing is shared between calls.
 */
#include "platform/prefs/sqlite_copy.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "platform/prefs/sqlite_handles.hpp"

namespace engine {
namespace {

// A writer of the game holding the file gets this long to let go.
constexpr int kBusyTimeoutMs = 2000;

SqliteConnection OpenConnection(const std::filesystem::path& file, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // Owned before the result is looked at: a failed open usually still yields a handle, which
    // holds the error text and must be closed.
    SqliteConnection connection(raw);
    if (result != SQLITE_OK) {
        error = "cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result));
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return connection;
}

// Flushes a file (or a folder's list of names) to the disk; false when that fails.
bool SyncToDisk(const std::filesystem::path& path, bool folder) {
    // A read-only descriptor is enough for fsync, and it is the only way to open a folder.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

// The same folder means the same file system, which the final rename needs to replace the target
// in one step.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) { return file.string() + ".part"; }

void RemoveWithCompanions(const std::filesystem::path& file) {
    std::error_code ignored;
    // The empty suffix is the file itself. A journal or log left by an interrupted copy must go as
    // well, or SQLite could apply it to the new file of that name. Names that do not exist are no
    // error.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
}

bool RunBackup(sqlite3* source, sqlite3* target, std::string& error) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup) {
        // A failed init leaves its error on the target connection, not on the source.
        error = sqlite3_errmsg(target);
        return false;
    }
    // -1 copies all pages in one call, so no write to the source can fall between two steps.
    // Success is SQLITE_DONE, not SQLITE_OK.
    const int step = sqlite3_backup_step(backup, -1);
    // Called after a failed step too, since it frees the backup and ends the target's transaction.
    // It can return SQLITE_OK after a step that met a busy file, so both results are tested.
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE || finish != SQLITE_OK) {
        error = std::string("cannot copy it: ") + sqlite3_errstr(step != SQLITE_DONE ? step : finish);
        return false;
    }
    return true;
}

}  // namespace

bool CopyStore(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(from, ec)) {
        error = from.string() + " does not exist";
        return false;
    }
    const std::filesystem::path part = TemporaryBeside(to);
    RemoveWithCompanions(part);
    {
        // Read-write without create: a reader of a WAL file may need to set up its shared memory.
        SqliteConnection source = OpenConnection(from, SQLITE_OPEN_READWRITE, error);
        if (!source) return false;
        SqliteConnection target = OpenConnection(part, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (!target) return false;
        // A fresh file under a temporary name needs no journal; it is made durable once, below.
        sqlite3_exec(target.get(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (!RunBackup(source.get(), target.get(), error)) {
            // Closed first, so that SQLite has let go of the files before they are deleted.
            target.reset();
            RemoveWithCompanions(part);
            return false;
        }
        // A self-contained file: no journal beside it once the connection closes.
        sqlite3_exec(target.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    // Durable before it takes its name, so a crash never leaves a torn copy under a backup's name.
    if (!SyncToDisk(part, false)) {
        error = "cannot write " + part.string() + " to the disk";
        RemoveWithCompanions(part);
        return false;
    }
    // Both connections were closed at the end of the block above, so SQLite no longer uses the
    // file when it changes its name.
    std::filesystem::rename(part, to, ec);
    if (ec) {
        error = "cannot rename " + part.string() + " to " + to.string() + ": " + ec.message();
        RemoveWithCompanions(part);
        return false;
    }
    // Makes the new name itself durable. The result is not used: the copy is already complete
    // under its final name.
    SyncToDisk(to.parent_path(), true);
    return true;
}

bool OverwriteStore(const std::filesystem::path& from, const std::filesystem::path& into, std::string& error) {
    SqliteConnection source = OpenConnection(from, SQLITE_OPEN_READONLY, error);
    if (!source) return false;
    // The create flag serves a restore whose damaged store has just been moved away, leaving no
    // file to open.
    SqliteConnection target = OpenConnection(into, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
    if (!target) return false;
    return RunBackup(source.get(), target.get(), error);
}

std::optional<std::string> StoreDamage(const std::filesystem::path& file) {
    std::string error;
    SqliteConnection connection = OpenConnection(file, SQLITE_OPEN_READONLY, error);
    // A missing or unopenable file gives a reason too, so a caller for whom absence is normal
    // tests for existence first.
    if (!connection) return error;
    std::string integrity;
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection.get(), "PRAGMA integrity_check", -1, &raw, nullptr);
    SqliteStatement check(raw);
    // SQLite reads the file only on first use, so a file that is no database may open well and
    // fail here.
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return std::string(sqlite3_errmsg(connection.get()));
    if (const auto* text = sqlite3_column_text(check.get(), 0)) integrity = reinterpret_cast<const char*>(text);
    // An intact file gives the single row "ok"; otherwise the first problem found is reported. A
    // null text leaves the string empty and counts as damage.
    if (integrity != "ok") return "integrity check: " + integrity;
    // Compiling is the whole test and the query is never run: it fails when the table or one of
    // the three columns is missing, while an empty table passes.
    SqliteStatement read = PrepareStatement(connection.get(), "SELECT key, type, value FROM prefs LIMIT 1");
    if (!read) return "no prefs table: " + std::string(sqlite3_errmsg(connection.get()));
    return std::nullopt;
}

std::optional<int> CountEntries(const std::filesystem::path& file) {
    std::string error;
    SqliteConnection connection = OpenConnection(file, SQLITE_OPEN_READONLY, error);
    if (!connection) return std::nullopt;
    SqliteStatement count = PrepareStatement(connection.get(), "SELECT count(*) FROM prefs");
    // Nothing means the count could not be read; an empty table gives 0.
    if (!count || sqlite3_step(count.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int(count.get(), 0);
}

}  // namespace engine
