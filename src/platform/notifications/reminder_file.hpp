#pragma once
// Reminders where nothing can show them: the channel and the pending schedule
// are kept in "reminders.json" of the running engine's data folder, rewritten
// on every change, so a maintainer can see what would have been shown.

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/notifications/notification_service.hpp"

namespace engine {

class ReminderFile final : public NotificationService {
public:
    static constexpr const char* kFileName = "reminders.json";

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    const std::vector<LocalNotification>& pending() const { return pending_; }
    static std::filesystem::path FilePath();

private:
    void Write() const;

    std::optional<NotificationChannel> channel_;
    std::vector<LocalNotification> pending_;
};

}  // namespace engine
