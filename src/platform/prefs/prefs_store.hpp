#pragma once
// The game's preference store: int, float and string values by case-sensitive
// key. Every Set is seen by later Gets at once; Save makes all pending changes
// durable in one transaction of the SQLite store file. Until Open is called
// (and again after Close) the store lives in memory only. Main thread only.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/prefs/prefs_value.hpp"

namespace engine {

class PrefsStore {
public:
    // Opens or creates the store file and loads every entry. A damaged file is
    // moved aside, and the newest intact backup (store_backups.hpp) takes its
    // place, or a fresh store when there is none. A file that cannot be
    // written (a read-only folder or file) is played from, and every Save
    // fails. An open store is closed first, dropping what it had not saved.
    static void Open(const std::filesystem::path& file);
    // The backup a damaged store was replaced by at the last Open, if it was;
    // told once (the player is told once), then forgotten.
    static std::optional<std::string> TakeRestoredBackup();
    // Drops every entry and pending change; the store is in memory only again.
    static void Close();

    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static void SetInt(const std::string& key, std::int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteAll();
    // Every entry as the game sees it (pending changes included).
    static const PrefsEntries& Entries();
    // Makes the store hold exactly `entries`, pending until Save like any change.
    static void ReplaceAll(const PrefsEntries& entries);
    // The file Open was given (empty while the store is in memory only).
    static const std::filesystem::path& File();

    // False when the changes could not be written (logged once per distinct
    // fault); they stay pending and the next Save writes them. A write that
    // finds no room checkpoints the log and tries once more. The log is
    // checkpointed when a save commits and kCheckpointInterval of real time
    // has passed since the last checkpoint.
    static bool Save();

    static constexpr std::chrono::seconds kCheckpointInterval{10};
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
    // The real time the checkpoints go by; null restores the steady clock.
    static void SetClock(SteadyClock clock);
};

}  // namespace engine
