/*
 * Renames a damaged store and its companions to an unused, timestamped name in the same folder.
 * The main file goes first; if that rename fails, the companions stay untouched and the caller
 * gets the reason. Once it has moved, each companion follows, and one that cannot be moved is
 * removed instead.
 */
#include "platform/prefs/damaged_file.hpp"

#include <array>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<const char*, 2> kCompanionSuffixes = {"-wal", "-shm"};

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// A second damage within the same second must not overwrite the first backup.
std::filesystem::path FreeBackupPath(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".corrupt-" + LocalTimestamp();
    std::filesystem::path candidate = stem;
    // The first candidate carries no number; later ones within the same second get -2, -3 and so
    // on.
    for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = stem + "-" + std::to_string(n);
    return candidate;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

}  // namespace

std::optional<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path backup = FreeBackupPath(file);
    std::error_code moveError;
    std::filesystem::rename(file, backup, moveError);
    if (moveError) {
        error = moveError.message();
        return std::nullopt;
    }
    for (const char* suffix : kCompanionSuffixes) {
        const auto companion = WithSuffix(file, suffix);
        std::error_code companionError;
        // A companion that does not exist leaves the error clear, so it is skipped.
        if (std::filesystem::exists(companion, companionError)) {
            // The suffix goes after the backup's whole name, so SQLite still pairs the log with
            // the moved file.
            std::filesystem::rename(companion, WithSuffix(backup, suffix), companionError);
        }
        // A companion left behind would be replayed into the fresh store; drop it instead.
        if (companionError) std::filesystem::remove(companion, companionError);
    }
    return backup;
}

}  // namespace engine
