#pragma once
// The platform's local notifications: a channel, notifications scheduled for
// a fire time, and withdrawing all of them. Notifications::Service() is the
// one the game uses: by default the schedule is kept in a file of the data
// folder (nothing is shown); a desktop run installs the user's timer service.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.hpp"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's levels: 4 is high
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;
    std::vector<std::int64_t> vibrationPattern;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string largeIcon;
    std::string smallIcon;
    std::string channel;
    DateTime fireTime;
    // Seconds from now to the fire time; zero or less is due at once.
    std::int64_t delaySeconds = 0;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Registering a channel again updates it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Withdraws every scheduled notification of the app.
    virtual void CancelAll() = 0;
};

class Notifications {
public:
    // Null restores the default (the schedule kept in the data folder's file).
    static void SetService(std::shared_ptr<NotificationService> service);
    static NotificationService& Service();
};

}  // namespace engine
