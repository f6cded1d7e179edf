#include "platform/prefs/prefs_database.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/log.hpp"

namespace engine {
namespace {

// Another copy of the game holding the write lock gets this long to let go.
constexpr int kBusyTimeoutMs = 100;
// The game saves every second. A small log, checkpointed often and cut back
// after each checkpoint, keeps the store's footprint near the size of its
// contents, so a store that fits on a nearly full disk keeps fitting.
constexpr std::string_view kSmallWriteAheadLog = "PRAGMA wal_autocheckpoint=8";
constexpr std::string_view kWriteAheadLogLimit = "PRAGMA journal_size_limit=32768";

constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
// The value column has no declared type, so SQLite keeps INTEGER, REAL and TEXT as given.
const std::vector<std::string> kColumns = {"key", "type", "value"};

// Checked before SQLite opens the file: SQLite would reset the companion
// -wal file of a file it cannot read, and that file belongs in the backup.
bool HasForeignHeader(const std::filesystem::path& file) {
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::array<char, kMagic.size()> header{};
    in.read(header.data(), header.size());
    const auto length = static_cast<std::size_t>(in.gcount());
    return length > 0 && std::string_view(header.data(), length) != kMagic;
}

// A file name as an SQLite URI: every byte that could end the path or start a
// query ("?", "#", "%") or is not plain is percent-encoded.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri.append("?").append(query);
}

PrefsOpening Failure(PrefsOpenFault fault, std::string reason) {
    return PrefsOpening{nullptr, fault, std::move(reason)};
}

PrefsOpening SqliteFailure(sqlite3* connection, int result, std::string_view step) {
    const int primary = result & 0xff;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return Failure(damaged ? PrefsOpenFault::Damaged : PrefsOpenFault::Unavailable,
                   std::string(step) + ": " + sqlite3_errmsg(connection));
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

// Runs a statement and hands each row to `onRow`; gives SQLITE_OK or the error.
template <typename OnRow>
int Query(sqlite3* connection, std::string_view sql, OnRow onRow) {
    SqliteStatement statement = PrepareStatement(connection, sql);
    if (!statement) return sqlite3_errcode(connection);
    int result = sqlite3_step(statement.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(statement.get())) onRow(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// A missing table is fine (a new file); one with other columns is not ours.
bool HasForeignLayout(sqlite3* connection, int& result) {
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    result = Query(connection, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) {
        columns.push_back(ColumnText(row, 1));
        if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(row, 5) == 1;
    });
    return result == SQLITE_OK && !columns.empty() && (columns != kColumns || !keyIsPrimary);
}

std::optional<PrefsValue> DecodeValue(sqlite3_stmt* row) {
    const int storage = sqlite3_column_type(row, 2);
    switch (static_cast<PrefsValueType>(sqlite3_column_int(row, 1))) {
        case PrefsValueType::Int: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (storage == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) {
                return PrefsValue(static_cast<std::int32_t>(number));
            }
            break;
        }
        case PrefsValueType::Float:
            if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                return PrefsValue(static_cast<float>(sqlite3_column_double(row, 2)));
            }
            break;
        case PrefsValueType::String:
            if (storage == SQLITE_TEXT) return PrefsValue(ColumnText(row, 2));
            break;
    }
    return std::nullopt;
}

// The checks that decide whether the file is ours. They write nothing, so a
// backup of a damaged file keeps its bytes.
std::optional<PrefsOpening> CheckContents(sqlite3* connection) {
    std::string integrity;
    int result = Query(connection, "PRAGMA integrity_check", [&](sqlite3_stmt* row) {
        if (integrity.empty()) integrity = ColumnText(row, 0);
    });
    if (result != SQLITE_OK) return SqliteFailure(connection, result, "integrity check");
    if (integrity != "ok") return Failure(PrefsOpenFault::Damaged, "integrity check: " + integrity);

    const bool foreignLayout = HasForeignLayout(connection, result);
    if (result != SQLITE_OK) return SqliteFailure(connection, result, "table layout");
    if (foreignLayout) return Failure(PrefsOpenFault::Damaged, "the prefs table has a foreign layout");
    return std::nullopt;
}

std::optional<PrefsOpening> Configure(sqlite3* connection, const std::filesystem::path& file) {
    std::string journalMode;
    int result =
        Query(connection, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { journalMode = ColumnText(row, 0); });
    if (result != SQLITE_OK) return SqliteFailure(connection, result, "journal mode");
    if (journalMode != "wal") {
        Log::Warning("Prefs: " + file.string() + " runs without a write-ahead log (journal mode " + journalMode + ")");
    }
    result = Query(connection, "PRAGMA synchronous=NORMAL", [](sqlite3_stmt*) {});
    if (result != SQLITE_OK) return SqliteFailure(connection, result, "synchronous mode");
    for (std::string_view pragma : {kSmallWriteAheadLog, kWriteAheadLogLimit}) {
        result = Query(connection, pragma, [](sqlite3_stmt*) {});
        if (result != SQLITE_OK) return SqliteFailure(connection, result, "write-ahead log size");
    }
    result = Query(connection, kCreateTable, [](sqlite3_stmt*) {});
    if (result != SQLITE_OK) return SqliteFailure(connection, result, "create table");
    return std::nullopt;
}

std::optional<PrefsOpening> LoadEntries(sqlite3* connection, const std::filesystem::path& file,
                                        PrefsEntries& entries) {
    PrefsEntries loaded;
    const int result = Query(connection, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
        std::string key = ColumnText(row, 0);
        if (auto value = DecodeValue(row)) {
            loaded.insert_or_assign(std::move(key), std::move(*value));
        } else {
            Log::Warning("Prefs: skipped the unreadable entry \"" + key + "\" of " + file.string());
        }
    });
    if (result != SQLITE_OK) return SqliteFailure(connection, result, "read entries");
    entries = std::move(loaded);
    return std::nullopt;
}

}  // namespace

PrefsDatabase::PrefsDatabase(SqliteConnection connection) : connection_(std::move(connection)) {}

PrefsOpening PrefsDatabase::Open(const std::filesystem::path& file, PrefsEntries& entries) {
    // SQLite would take an empty name for a throw-away temporary database.
    if (file.empty()) return Failure(PrefsOpenFault::Unavailable, "no file name given");
    std::error_code folderError;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), folderError);
    if (folderError) {
        return Failure(PrefsOpenFault::Unavailable,
                       "cannot create the folder " + file.parent_path().string() + ": " + folderError.message());
    }
    if (HasForeignHeader(file)) return Failure(PrefsOpenFault::Damaged, "not an SQLite database");

    sqlite3* raw = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw);
    if (result != SQLITE_OK) return SqliteFailure(raw, result, "cannot open");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    if (auto failure = CheckContents(raw)) return std::move(*failure);
    if (auto failure = Configure(raw, file)) return std::move(*failure);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(std::move(connection)));
    if (!database->PrepareStatements()) return SqliteFailure(raw, sqlite3_errcode(raw), "prepare");
    if (auto failure = LoadEntries(raw, file, entries)) return std::move(*failure);
    return PrefsOpening{std::move(database), PrefsOpenFault::None, {}};
}

PrefsOpening PrefsDatabase::OpenReadOnly(const std::filesystem::path& file, PrefsEntries& entries) {
    // "mode=ro" still reads what the write-ahead log holds, but needs its index
    // file; in a folder where that cannot be made, "immutable" reads the file alone.
    PrefsOpening failure;
    for (std::string_view query : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        const int result =
            sqlite3_open_v2(FileUri(file, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        SqliteConnection connection(raw);
        if (result != SQLITE_OK) {
            failure = SqliteFailure(raw, result, "cannot open for reading");
            continue;
        }
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);
        if (auto checked = CheckContents(raw)) {
            failure = std::move(*checked);
            continue;
        }
        if (auto loaded = LoadEntries(raw, file, entries)) {
            failure = std::move(*loaded);
            continue;
        }
        return PrefsOpening{std::unique_ptr<PrefsDatabase>(new PrefsDatabase(std::move(connection))),
                            PrefsOpenFault::None, {}};
    }
    return failure;
}

bool PrefsDatabase::ReadOnly() const { return sqlite3_db_readonly(connection_.get(), "main") != 0; }

void PrefsDatabase::Checkpoint() {
    sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool PrefsDatabase::PrepareStatements() {
    sqlite3* raw = connection_.get();
    begin_ = PrepareStatement(raw, "BEGIN IMMEDIATE");
    commit_ = PrepareStatement(raw, "COMMIT");
    rollback_ = PrepareStatement(raw, "ROLLBACK");
    deleteAll_ = PrepareStatement(raw, "DELETE FROM prefs");
    put_ = PrepareStatement(raw, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    return begin_ && commit_ && rollback_ && deleteAll_ && put_;
}

bool PrefsDatabase::Execute(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    const bool done = result == SQLITE_DONE;
    if (!done) lastError_ = sqlite3_errmsg(connection_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool PrefsDatabase::Begin() { return Execute(begin_.get()); }

bool PrefsDatabase::DeleteAll() { return Execute(deleteAll_.get()); }

bool PrefsDatabase::Put(const std::string& key, const PrefsValue& value) {
    sqlite3_stmt* put = put_.get();
    // The key and value outlive the step, so SQLite need not copy them.
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put, 2, static_cast<int>(TypeOf(value)));
    std::visit(
        [put](const auto& stored) {
            using Stored = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<Stored, std::int32_t>) {
                sqlite3_bind_int(put, 3, stored);
            } else if constexpr (std::is_same_v<Stored, float>) {
                sqlite3_bind_double(put, 3, stored);
            } else {
                sqlite3_bind_text(put, 3, stored.data(), static_cast<int>(stored.size()), SQLITE_STATIC);
            }
        },
        value);
    return Execute(put);
}

bool PrefsDatabase::Commit() { return Execute(commit_.get()); }

void PrefsDatabase::Rollback() {
    // A failed COMMIT may leave the transaction open; other failures may have ended it already.
    if (!sqlite3_get_autocommit(connection_.get())) Execute(rollback_.get());
}

const std::string& PrefsDatabase::LastError() const { return lastError_; }

}  // namespace engine
