/*
 * Copies the saved game between the store in the data folder and a text file. Export reads the
 * store's entries and writes them out as text. Import goes the other way in a strict order: read
 * and check the file, make the folder, take the lock, keep the old store, replace the entries. A
 * step that fails ends the command with exit code 1 before a later one starts, so a refused file
 * never gets as far as the store.
 */
#include "transfer_commands.hpp"

#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "core/saves/imported_values.hpp"
#include "core/saves/save_exchange.hpp"
#include "data_folder_access.hpp"
#include "platform/clock.hpp"
#include "platform/prefs/damaged_file.hpp"
#include "platform/prefs/save_transfer.hpp"
#include "platform/prefs/sqlite_copy.hpp"
#include "platform/prefs/store_backups.hpp"
#include "platform/prefs/store_contents.hpp"

namespace app {
namespace {

// A save holds a few thousand entries; anything far larger is not one.
constexpr std::uintmax_t kLargestSaveFile = 64ull << 20;

// Gives back the exit code, so a caller can report and leave in one statement.
int Failed(const std::string& message) {
    std::cerr << "brushwork: " << message << "\n";
    return 1;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot read " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    // The size is tested before the file is opened, so a huge file named by mistake is not pulled
    // into memory.
    if (size > kLargestSaveFile) {
        error = file.string() + " is too large to be a saved game";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // This tests in, not text: copying an empty file sets the fail bit on text only, so such a
    // file comes back as an empty string and is left for ReadSaveText to judge.
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return text.str();
}

// The store before the import is kept: as a backup, or, damaged, moved aside.
std::optional<std::string> KeepTheStore(const std::filesystem::path& store, std::string& error) {
    std::error_code ec;
    // An empty string means there was no store to keep; nullopt means that keeping it failed.
    // ImportSave goes on after the first and stops at the second.
    if (!std::filesystem::exists(store, ec)) return std::string();
    if (engine::StoreDamage(store)) {
        auto aside = engine::MoveDamagedFileAside(store, error);
        if (!aside) return std::nullopt;
        return "the damaged store was moved to " + aside->string();
    }
    auto backup = engine::StoreBackups(store).Make(engine::SystemClock().Now(), error);
    if (!backup) return std::nullopt;
    return "the store before it was kept as " + *backup;
}

}  // namespace

int ExportSave(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::filesystem::path store = folder / kStoreFileName;
    std::error_code ec;
    if (!std::filesystem::exists(store, ec)) return Failed("there is no saved game in " + folder.string());
    engine::PrefsEntries entries;
    std::string error;
    if (!engine::ReadStoreEntries(store, entries, error)) return Failed("cannot read the saved game: " + error);
    if (!core::WriteWholeFile(file, engine::WriteSaveText(entries), error)) return Failed(error);
    std::cout << "Exported " << entries.size() << " values to " << file.string() << "\n";
    return 0;
}

int ImportSave(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::string error;
    const auto text = ReadWhole(file, error);
    if (!text) return Failed(error);
    const engine::SaveReading reading = engine::ReadSaveText(*text, core::ImportedValueProblem);
    if (!reading.entries) return Failed(file.string() + " was not imported: " + reading.error + "; nothing was changed");

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Failed("cannot use the data folder " + folder.string() + ": " + ec.message());
    // The lock object lives until the function returns, so keeping the old store and replacing its
    // entries both happen under it.
    const auto lock = LockForChange(folder, "import");
    if (!lock) return 1;
    const std::filesystem::path store = folder / kStoreFileName;
    const auto kept = KeepTheStore(store, error);
    if (!kept) return Failed("the store could not be kept before the import (" + error + "); nothing was changed");
    if (!engine::ReplaceStoreEntries(store, *reading.entries, error)) {
        // By now the old store may have been backed up or moved aside, so this message does not
        // say that nothing was changed.
        return Failed("could not import " + file.string() + " (" + error + ")");
    }
    std::cout << "Imported " << reading.entries->size() << " values from " << file.string()
              << (kept->empty() ? "" : "; " + *kept) << "\n";
    return 0;
}

}  // namespace app
