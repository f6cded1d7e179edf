// Saving the economy block (six keys) through PrefsStore, against the same six
// rows written by hand with the same pragmas and prepared statements.

#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <string>

#include "platform/prefs/prefs_store.hpp"
#include "harness/temp_dir.hpp"
#include "ratio_report.hpp"

namespace {

using engine::PrefsStore;

// The round number changes all six values on each pass, so every Save has new data for each key.
// Pass 3, for example, sets "3", 1.5, 0.75, 3, 6 and -3.
void BM_PrefsStoreSaveSixKeys(benchmark::State& state) {
    testing_support::TempDir folder;
    PrefsStore::Open(folder / "prefs.sqlite");
    int round = 0;
    for (auto _ : state) {
        ++round;
        PrefsStore::SetString("curMoney", std::to_string(round));
        PrefsStore::SetFloat("curMoneyInSecond", round * 0.5f);
        PrefsStore::SetFloat("maxTimeOffline", round * 0.25f);
        PrefsStore::SetInt("curGear", round);
        PrefsStore::SetFloat("cellProduction", round * 2.0f);
        PrefsStore::SetInt("curGems", -round);
        if (!PrefsStore::Save()) state.SkipWithError("PrefsStore::Save failed");
    }
    // The store is opened and closed through static calls, so no destructor here closes it; this
    // has to happen before folder goes out of scope.
    PrefsStore::Close();
}
BENCHMARK(BM_PrefsStoreSaveSixKeys);

// One connection and three statements, prepared once and reused on every pass. A save is Begin,
// the Put calls, then Commit. The Put calls share put_, so each binds all three parameters before
// it runs the statement.
class BareStore {
public:
    explicit BareStore(const std::string& file) {
        sqlite3_open(file.c_str(), &connection_);
        // The table has to exist before put_ is prepared, because SQLite looks up table names when
        // it compiles a statement. The file must be new, as CREATE TABLE fails on a table that is
        // already there.
        sqlite3_exec(connection_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        begin_ = Prepare("BEGIN IMMEDIATE");
        commit_ = Prepare("COMMIT");
        put_ = Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    }
    ~BareStore() {
        // Finalizing a null statement does nothing, so this also holds after a Prepare that
        // failed.
        for (sqlite3_stmt* statement : {begin_, commit_, put_}) sqlite3_finalize(statement);
        sqlite3_close_v2(connection_);
    }
    // A copy would finalize the same statements and close the same connection a second time.
    BareStore(const BareStore&) = delete;
    BareStore& operator=(const BareStore&) = delete;

    bool Begin() { return Run(begin_); }
    bool Commit() { return Run(commit_); }
    bool PutText(const char* key, const std::string& text) {
        BindKey(key, 2);
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so text must
        // stay alive until Run returns.
        sqlite3_bind_text(put_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return Run(put_);
    }
    bool PutFloat(const char* key, float value) {
        BindKey(key, 1);
        sqlite3_bind_double(put_, 3, value);
        return Run(put_);
    }
    bool PutInt(const char* key, int value) {
        BindKey(key, 0);
        sqlite3_bind_int(put_, 3, value);
        return Run(put_);
    }

private:
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        return statement;
    }
    void BindKey(const char* key, int type) {
        sqlite3_bind_text(put_, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int(put_, 2, type);
    }
    static bool Run(sqlite3_stmt* statement) {
        // None of the three statements returns rows, so success is SQLITE_DONE. The result is
        // taken before the reset, which makes the statement ready for its next use.
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        return done;
    }

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
};

void BM_BareSqliteSaveSixRows(benchmark::State& state) {
    testing_support::TempDir folder;
    // Declared after folder, so it is destroyed first and the database is closed before the folder
    // object goes.
    BareStore store((folder / "bare.sqlite").string());
    int round = 0;
    for (auto _ : state) {
        ++round;
        // The six rows share one transaction, so a pass pays for one commit, not six.
        const bool written = store.Begin() && store.PutText("curMoney", std::to_string(round)) &&
                             store.PutFloat("curMoneyInSecond", round * 0.5f) &&
                             store.PutFloat("maxTimeOffline", round * 0.25f) && store.PutInt("curGear", round) &&
                             store.PutFloat("cellProduction", round * 2.0f) && store.PutInt("curGems", -round) &&
                             store.Commit();
        if (!written) state.SkipWithError("the bare transaction failed");
    }
}
BENCHMARK(BM_BareSqliteSaveSixRows);

// The initializer runs before main, so the comparison is known by the time the benchmarks start.
[[maybe_unused]] const bool kCompared =
    bench::CompareAfterRun("BM_PrefsStoreSaveSixKeys", "BM_BareSqliteSaveSixRows", 1.5);

}  // namespace
