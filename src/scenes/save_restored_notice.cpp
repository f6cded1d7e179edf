/*
 * Asks the prefs store at Start for a restored backup and, if there is one, opens a notice with
 * its date set into the translated text.
 */
#include "scenes/save_restored_notice.hpp"

#include <cstdio>

#include "platform/prefs/backup_names.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "scenes/notice_window.hpp"
#include "scenes/palette.hpp"
#include "text/localization/localization_controller.hpp"

namespace scenes {
namespace {

std::string Shown(const std::string& backup) {
    const auto stamp = engine::ParseBackupName(backup);
    // A name that does not parse is shown as it is, so the notice still identifies the backup.
    if (!stamp) return backup;
    const engine::DateTime& t = stamp->taken;
    char text[32];
    // Zero padding gives 2024-03-07 09:05, 16 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

void Open(engine::GameObject* canvas, const std::string& backup) {
    // Read before play goes on.
    OpenNotice(canvas, "SaveRestoredNotice", LocalizationController::Translate("ui_save_restored_title"),
               WithValue(LocalizationController::Translate("ui_save_restored_text"), Shown(backup)),
               {{"Ok", LocalizationController::Translate("ui_ok"), nullptr, palette::kInk}});
}

}  // namespace

void SaveRestoredNotice::Start() {
    if (auto backup = engine::PrefsStore::TakeRestoredBackup()) Open(gameObject(), *backup);
}

}  // namespace scenes
