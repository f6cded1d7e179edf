#pragma once
// Reminders on a Linux desktop: each one is a transient timer of the user's
// service manager that runs the desktop notifier at the fire time, so it is
// shown even when the game is closed. Units are named after the application,
// so cancelling stops every timer of this game and no other.
//
// Where no user service manager is reachable (CI, containers, a session
// without one) or the notifier is missing, the schedule is kept in the data
// folder's reminder file instead; that is logged once.

#include <functional>
#include <memory>
#include <string>

#include "platform/notifications/notification_service.hpp"
#include "platform/notifications/process_runner.hpp"
#include "platform/notifications/reminder_file.hpp"

namespace engine {

class SystemdReminders final : public NotificationService {
public:
    struct Setup {
        std::string applicationId;
        std::string applicationName;
        // Where the notification icons are ("icon_0" is icon_0.png in it).
        std::string iconFolder;
        ProcessRunner run = RunProcess;
        // Whether timers can be handed over now.
        std::function<bool()> reachable = UserManagerReachable;
    };

    explicit SystemdReminders(Setup setup);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    // The unit names of this application's reminders: prefix, then a number.
    std::string unitPrefix() const { return unitPrefix_; }
    // The user manager's socket exists, and systemd-run and the notifier are on PATH.
    static bool UserManagerReachable();

private:
    bool Reachable();
    void FallBack(const std::string& why);

    Setup setup_;
    std::string unitPrefix_;
    std::string appName_;
    int sequence_ = 0;
    bool fellBack_ = false;
    ReminderFile file_;
};

}  // namespace engine
