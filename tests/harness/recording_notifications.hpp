#pragma once
// A notification service that keeps what it is asked for, as the platform
// would hold it: scheduled notifications stay until cancelled.

#include <vector>

#include "platform/notifications/notification_service.hpp"

namespace testing_support {

class RecordingNotifications final : public engine::NotificationService {
public:
    void RegisterChannel(const engine::NotificationChannel& channel) override { channels.push_back(channel); }
    void Schedule(const engine::LocalNotification& notification) override { pending.push_back(notification); }
    void CancelAll() override {
        pending.clear();
        ++cancels;
    }

    std::vector<engine::NotificationChannel> channels;
    std::vector<engine::LocalNotification> pending;
    int cancels = 0;
};

}  // namespace testing_support
