#pragma once
// The saved game to and from the clipboard, for the settings panel: the same
// versioned JSON text as the command line's export, and the same checks on
// the way back in (imported_values.hpp).

#include <filesystem>
#include <string>

namespace core {

inline constexpr const char* kExportFileName = "brushwork-save.json";

struct ExchangeOutcome {
    bool done = false;
    std::string detail;  // where the export went, or why nothing was done
};

// The store's every entry, as text on the clipboard and in kExportFileName of `folder`.
ExchangeOutcome ExportSave(const std::filesystem::path& folder);
// The whole text is checked first; refused, nothing changes. Otherwise the
// store file is backed up, then the store holds exactly the text's entries.
ExchangeOutcome ImportSave(const std::string& text);

// Written beside as "<file>.part" and renamed over it, so a failed write leaves the old file.
bool WriteWholeFile(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace core
