#include "platform/prefs/prefs_store.hpp"

#include <bit>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "platform/log.hpp"
#include "platform/prefs/damaged_file.hpp"
#include "platform/prefs/prefs_database.hpp"
#include "platform/prefs/prefs_value.hpp"
#include "platform/prefs/store_backups.hpp"

namespace engine {
namespace {

struct StoreState {
    // Every entry as the game sees it: the file's contents plus the pending changes.
    PrefsEntries entries;
    std::unordered_set<std::string> changedKeys;
    bool deleteAllPending = false;
    std::unique_ptr<PrefsDatabase> database;
    std::filesystem::path file;
    // Set when Open found no usable file: Save cannot make anything durable.
    std::optional<std::string> openFailure;
    // Set when the file could only be opened for reading: the game plays from
    // it, and Save fails without touching it.
    bool readOnly = false;
    // The game saves every second; a lasting fault is logged once per distinct text.
    std::set<std::string> reportedSaveErrors;
    std::chrono::steady_clock::time_point lastCheckpoint;
    std::optional<std::string> restoredBackup;
};

StoreState& State() {
    static StoreState state;
    return state;
}

PrefsStore::SteadyClock& Clock() {
    static PrefsStore::SteadyClock clock;
    return clock;
}

std::chrono::steady_clock::time_point Now() { return Clock() ? Clock()() : std::chrono::steady_clock::now(); }

// Bitwise, so that -0 over 0 still counts as a change.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* number = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*number) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void Set(const std::string& key, PrefsValue value) {
    auto& state = State();
    auto found = state.entries.find(key);
    if (found != state.entries.end()) {
        // An equal value is already in the file or already pending.
        if (SameValue(found->second, value)) return;
        found->second = std::move(value);
    } else {
        state.entries.emplace(key, std::move(value));
    }
    state.changedKeys.insert(key);
}

template <typename T>
T Get(const std::string& key, T defaultValue) {
    const auto& entries = State().entries;
    const auto found = entries.find(key);
    if (found == entries.end()) return defaultValue;
    const T* stored = std::get_if<T>(&found->second);
    return stored ? *stored : defaultValue;
}

bool ReportSaveFailure(const std::string& reason) {
    auto& state = State();
    const std::string message = "Prefs: cannot save to " + state.file.string() + ": " + reason;
    if (state.reportedSaveErrors.insert(message).second) Log::Error(message);
    return false;
}

void UseReadOnly(std::unique_ptr<PrefsDatabase> database, const std::string& reason) {
    auto& state = State();
    state.database = std::move(database);
    state.readOnly = true;
    Log::Warning("Prefs: " + state.file.string() + " cannot be written (" + reason +
                 "); playing from it, but progress will not be kept");
}

bool WritePending(PrefsDatabase& database) {
    auto& state = State();
    if (!database.Begin()) return false;
    if (state.deleteAllPending && !database.DeleteAll()) return false;
    for (const auto& key : state.changedKeys) {
        if (!database.Put(key, state.entries.at(key))) return false;
    }
    return database.Commit();
}

// Moves the log into the file and empties it. Each checkpoint costs disk
// syncs, so it goes by real time, not by the number of saves.
void Checkpoint(PrefsDatabase& database) {
    database.Checkpoint();
    State().lastCheckpoint = Now();
}

struct WriteFailure {
    std::string reason;
    bool wantOfRoom = false;
};

// Writes every pending change in one transaction. A failed one is rolled back
// and the log checkpointed, which gives its room back.
std::optional<WriteFailure> TryWritePending(PrefsDatabase& database) {
    if (WritePending(database)) return std::nullopt;
    WriteFailure failure{database.LastError(), database.LastErrorWasWantOfRoom()};
    database.Rollback();
    Checkpoint(database);
    return failure;
}

// A checkpoint copies the log's pages into the file, which may have to grow
// by as much as the log holds. A log that takes no more than the disk has
// left keeps that room, so on a nearly full disk it is checkpointed early.
bool LogCrowdsTheDisk(const std::filesystem::path& file) {
    std::error_code error;
    const auto logBytes = std::filesystem::file_size(file.string() + "-wal", error);
    if (error) return false;
    const auto disk = std::filesystem::space(file.has_parent_path() ? file.parent_path() : ".", error);
    return !error && logBytes >= disk.available;
}

std::optional<WriteFailure> WritePendingMakingRoom(PrefsDatabase& database) {
    auto failure = TryWritePending(database);
    if (failure && failure->wantOfRoom) failure = TryWritePending(database);
    return failure;
}

// A damaged store comes back from its newest intact backup when there is one.
bool OpenFromBackup(const std::filesystem::path& file, const std::filesystem::path& aside, const std::string& reason) {
    auto& state = State();
    auto restored = StoreBackups(file).RestoreNewestIntact();
    if (!restored) return false;
    PrefsOpening opening = PrefsDatabase::Open(file, state.entries);
    if (!opening.database) {
        Log::Warning("Prefs: the restored backup " + *restored + " cannot be opened (" + opening.reason + ")");
        return false;
    }
    state.database = std::move(opening.database);
    state.lastCheckpoint = Now();
    state.restoredBackup = *restored;
    Log::Warning("Prefs: " + file.string() + " was damaged (" + reason + "); moved it to " + aside.string() +
                 " and restored the backup " + *restored);
    return true;
}

void OpenFresh(const std::filesystem::path& file, const std::filesystem::path& backup, const std::string& reason) {
    auto& state = State();
    PrefsOpening fresh = PrefsDatabase::Open(file, state.entries);
    if (!fresh.database) {
        state.openFailure = fresh.reason;
        Log::Error("Prefs: " + file.string() + " was damaged (" + reason + ") and moved to " + backup.string() +
                   ", but a fresh store could not be started (" + fresh.reason + "); keeping preferences in memory");
        return;
    }
    state.database = std::move(fresh.database);
    state.lastCheckpoint = Now();
    Log::Error("Prefs: " + file.string() + " was damaged (" + reason + "); moved it to " + backup.string() +
               " and started a fresh store");
}

}  // namespace

void PrefsStore::Open(const std::filesystem::path& file) {
    Close();
    auto& state = State();
    state.file = file;
    PrefsOpening opening = PrefsDatabase::Open(file, state.entries);
    if (opening.database) {
        if (opening.database->ReadOnly()) {
            UseReadOnly(std::move(opening.database), "the file is read-only");
            return;
        }
        state.database = std::move(opening.database);
        state.lastCheckpoint = Now();
        return;
    }
    std::error_code existsError;
    if (opening.fault == PrefsOpenFault::Unavailable && std::filesystem::exists(file, existsError)) {
        PrefsOpening reading = PrefsDatabase::OpenReadOnly(file, state.entries);
        if (reading.database) {
            UseReadOnly(std::move(reading.database), opening.reason);
            return;
        }
    }
    if (opening.fault == PrefsOpenFault::Damaged) {
        std::string moveError;
        if (auto backup = MoveDamagedFileAside(file, moveError)) {
            if (!OpenFromBackup(file, *backup, opening.reason)) OpenFresh(file, *backup, opening.reason);
            return;
        }
        opening.reason += "; it could not be moved aside: " + moveError;
    }
    state.openFailure = opening.reason;
    Log::Error("Prefs: cannot open " + file.string() + " (" + opening.reason + "); keeping preferences in memory");
}

void PrefsStore::Close() { State() = StoreState{}; }

void PrefsStore::SetClock(SteadyClock clock) { Clock() = std::move(clock); }

std::int32_t PrefsStore::GetInt(const std::string& key, std::int32_t defaultValue) { return Get(key, defaultValue); }

void PrefsStore::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }

float PrefsStore::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

void PrefsStore::SetFloat(const std::string& key, float value) { Set(key, value); }

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::optional<std::string> PrefsStore::TakeRestoredBackup() { return std::exchange(State().restoredBackup, std::nullopt); }

bool PrefsStore::HasKey(const std::string& key) { return State().entries.contains(key); }

void PrefsStore::DeleteAll() {
    auto& state = State();
    state.entries.clear();
    state.changedKeys.clear();
    state.deleteAllPending = true;
}

const PrefsEntries& PrefsStore::Entries() { return State().entries; }

void PrefsStore::ReplaceAll(const PrefsEntries& entries) {
    DeleteAll();
    for (const auto& [key, value] : entries) Set(key, value);
}

const std::filesystem::path& PrefsStore::File() { return State().file; }

bool PrefsStore::Save() {
    auto& state = State();
    if (state.openFailure) return ReportSaveFailure("the store file is not open (" + *state.openFailure + ")");
    if (state.readOnly) return ReportSaveFailure("the store is read-only");
    const bool pending = state.deleteAllPending || !state.changedKeys.empty();
    if (state.database && pending) {
        if (auto failure = WritePendingMakingRoom(*state.database)) return ReportSaveFailure(failure->reason);
        if (Now() - state.lastCheckpoint >= kCheckpointInterval || LogCrowdsTheDisk(state.file)) {
            Checkpoint(*state.database);
        }
        if (!state.reportedSaveErrors.empty()) Log::Info("Prefs: saving to " + state.file.string() + " works again");
        state.reportedSaveErrors.clear();
    }
    state.changedKeys.clear();
    state.deleteAllPending = false;
    return true;
}

}  // namespace engine
