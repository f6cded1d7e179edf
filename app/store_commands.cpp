/*
 * Picks the one saved-game command the options ask for and runs it on the data folder; the
 * command's result becomes the exit code.
 */
#include "store_commands.hpp"

#include "backup_commands.hpp"
#include "data_folder_access.hpp"
#include "transfer_commands.hpp"

namespace app {

bool WantsStoreCommand(const Options& options) {
    return options.listBackups || !options.restoreBackup.empty() || !options.exportSave.empty() ||
           !options.importSave.empty();
}

int RunStoreCommand(const Options& options) {
    const std::filesystem::path folder = DataFolder(options);
    // With several of these options given, only the first in this order runs.
    if (options.listBackups) return ListBackups(folder);
    if (!options.restoreBackup.empty()) return RestoreBackup(folder, options.restoreBackup);
    if (!options.exportSave.empty()) return ExportSave(folder, options.exportSave);
    return ImportSave(folder, options.importSave);
}

}  // namespace app
