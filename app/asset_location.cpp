/*
 * Chooses between an installed asset folder, worked out from the program's own path, and the
 * source tree fixed at build time, by looking for one known file in each.
 */
#include "asset_location.hpp"

#include <system_error>

namespace app {
namespace {

// Every asset folder has the dictionary; its presence tells a real one.
bool HoldsAssets(const std::filesystem::path& folder) {
    // With an error code given, an unreadable folder counts as holding no assets and does not
    // throw.
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "Localizations" / "Localization.json", ec);
}

}  // namespace

std::filesystem::path LocateAssets(const std::filesystem::path& executable) {
    const std::filesystem::path sourceTree = BRUSHWORK_ASSETS_DIR;
    if (executable.empty()) return sourceTree;
    // Normalizing works on the text of the path alone, so the folder need not exist.
    const std::filesystem::path installed =
        (executable.parent_path() / BRUSHWORK_ASSETS_FROM_BINARY).lexically_normal();
    if (HoldsAssets(installed) || !HoldsAssets(sourceTree)) return installed;
    return sourceTree;
}

std::filesystem::path RunningExecutable() {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : file;
}

}  // namespace app
