/*
 * Reads a whole store file into memory or replaces its contents, going through a database object
 * that lives only for the call.
 */
#include "platform/prefs/store_contents.hpp"

#include "platform/prefs/prefs_database.hpp"

namespace engine {

bool ReadStoreEntries(const std::filesystem::path& file, PrefsEntries& entries, std::string& error) {
    PrefsOpening opening = PrefsDatabase::OpenReadOnly(file, entries);
    if (!opening.database) error = opening.reason;
    return opening.database != nullptr;
}

bool ReplaceStoreEntries(const std::filesystem::path& file, const PrefsEntries& entries, std::string& error) {
    PrefsEntries before;
    // Open fills `before` with the old entries, which go unused here.
    PrefsOpening opening = PrefsDatabase::Open(file, before);
    if (!opening.database) {
        error = opening.reason;
        return false;
    }
    PrefsDatabase& database = *opening.database;
    bool written = database.Begin() && database.DeleteAll();
    // The loop stops at the first failed Put, so Commit is reached only when each entry went in.
    for (auto it = entries.begin(); written && it != entries.end(); ++it) written = database.Put(it->first, it->second);
    if (written && database.Commit()) return true;
    // The error is read before Rollback, which could replace it.
    error = database.LastError();
    database.Rollback();
    return false;
}

}  // namespace engine
