// The three reminders scheduled whenever the game is left.

#include <cstdint>
#include <optional>

#include "core/formatting/date_text.hpp"
#include "device/notifications/x_notifications.hpp"
#include "game/game_controller.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "text/localization/localization_controller.hpp"

using Kestrix::Device::xNotifications;

namespace {

constexpr int kHour = 3600;
constexpr std::int64_t kHourMs = 3600 * 1000;
constexpr std::int64_t kDayMs = 24 * kHourMs;
// The clock reads whole seconds; the instant it stands for lies anywhere in
// that second, so it is taken at the middle. A reward stored this very second
// is then just under a day ahead, not a whole one.
constexpr std::int64_t kWithinSecondMs = 500;

}  // namespace

void GameController::LaunchNotifications() {
    xNotifications::CancelAll();
    const std::string now = core::FormatDateTime(engine::Engine::Current().Now());
    const std::string stored = engine::PrefsStore::GetString(kLastRewardDateKey, now);
    const std::optional<engine::DateTime> lastReward = core::ParseDateTime(stored);
    if (!lastReward) {
        engine::Log::Error("Notifications: the last reward date \"" + stored + "\" cannot be read; no reminder set");
        return;
    }
    const std::optional<engine::DateTime> current = core::ParseDateTime(now);
    const std::int64_t untilNextMs =
        (lastReward->TotalSeconds() - current->TotalSeconds()) * 1000 + kDayMs - kWithinSecondMs;
    // The hours part of the difference once whole days are taken off, truncated toward zero (-23 to 23).
    const auto rewardHours = static_cast<int>((untilNextMs / kHourMs) % 24);

    xNotifications::Add("Your Gallery is waiting for you!", LocalizationController::Translate("claim_ammo_now"), 12,
                        kHour);
    xNotifications::Add("Your offline Paint has maxed out!", "Come to collect your income", 1, kHour);
    xNotifications::Add("Free reward!", "Your daily reward is ready to collect!", rewardHours, kHour);
}
