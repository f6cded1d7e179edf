/*
 * Moves the whole preference store out as text and back in. Export takes the store's entries,
 * turns them into text, and puts that on the clipboard first and in a file second. Import parses
 * and checks first, then flushes, backs up, replaces and flushes again; that order keeps the
 * current game untouched until the new one is accepted and the old one is on disk.
 */
#include "core/saves/save_exchange.hpp"

#include <fstream>
#include <system_error>

#include "core/saves/imported_values.hpp"
#include "platform/clipboard/clipboard.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/save_transfer.hpp"
#include "platform/prefs/store_backups.hpp"

namespace core {

bool WriteWholeFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Forces buffered text out now, so that a full disk shows in the check below; left to the
        // destructor, the error would go unnoticed.
        out.flush();
        if (!out) {
            error = "cannot write " + part.string();
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream, so the rename moves a finished file.
    std::filesystem::rename(part, file, ec);
    if (ec) error = "cannot write " + file.string() + ": " + ec.message();
    return !ec;
}

ExchangeOutcome ExportSave(const std::filesystem::path& folder) {
    const std::string text = engine::WriteSaveText(engine::PrefsStore::Entries());
    if (!engine::Clipboard::SetText(text)) return {false, "the clipboard did not take the text"};
    const std::filesystem::path file = folder / kExportFileName;
    std::string error;
    // A failure here comes after the clipboard was filled, so the text can still be pasted.
    if (!WriteWholeFile(file, text, error)) return {false, error};
    engine::Log::Info("Save: exported to the clipboard and " + file.string());
    return {true, file.string()};
}

ExchangeOutcome ImportSave(const std::string& text) {
    const engine::SaveReading reading = engine::ReadSaveText(text, ImportedValueProblem);
    if (!reading.entries) return {false, reading.error};
    // The backup holds the game as it was, pending changes included.
    engine::PrefsStore::Save();
    if (const auto& store = engine::PrefsStore::File(); !store.empty()) {
        std::string error;
        const auto backup = engine::StoreBackups(store).Make(engine::Engine::Current().Now(), error);
        // Only a reported error stops the import; no backup and no error lets it go on.
        if (!backup && !error.empty()) return {false, "the game could not be backed up first (" + error + ")"};
        if (backup) engine::Log::Info("Save: backed up as " + *backup + " before an import");
    }
    engine::PrefsStore::ReplaceAll(*reading.entries);
    engine::PrefsStore::Save();
    engine::Log::Info("Save: imported " + std::to_string(reading.entries->size()) + " values from the clipboard");
    return {true, {}};
}

}  // namespace core
