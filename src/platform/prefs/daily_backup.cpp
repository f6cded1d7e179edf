/*
 * Runs an endless task that saves the prefs and then backs up the store once per interval of
 * unscaled time; a reported error is logged and the cycle goes on.
 */
#include "platform/prefs/daily_backup.hpp"

#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/store_backups.hpp"

namespace engine {

void DailyBackup::Start() { StartTask(Cycle()); }

TimedTask DailyBackup::Cycle() {
    // Counted from the start of the run, when the start backup was taken.
    for (double due = kIntervalSeconds;; due += kIntervalSeconds) {
        // Due times are multiples of the interval, so delays do not add up: at 86403 the next wait
        // is 172800 - 86403 = 86397 seconds.
        co_await WaitForSecondsRealtime(due - Engine::Current().time().unscaledTime);
        PrefsStore::Save();
        std::string error;
        if (auto name = StoreBackups(storeFile).Make(Engine::Current().Now(), error)) {
            Log::Info("Backup: " + *name + " after a day of play");
        } else if (!error.empty()) {
            Log::Warning("Backup: no daily backup (" + error + ")");
        }
    }
}

}  // namespace engine
