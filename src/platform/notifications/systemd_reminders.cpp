/*
 * Schedules each reminder as a systemd user timer that runs notify-send, started with systemd-run
 * through setup_.run. If the manager can't be reached or refuses a reminder, FallBack sets
 * fellBack_, and that reminder and later ones go to file_ instead. The switch is one way for the
 * life of the object.
 */
#include "platform/notifications/systemd_reminders.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/log.hpp"

namespace engine {
namespace {

constexpr const char* kNotifier = "notify-send";

// Unit names keep to letters, digits and ":_.-"; anything else becomes "_".
std::string UnitSafe(std::string text) {
    std::replace_if(
        text.begin(), text.end(),
        [](char c) {
            // The cast matters because isalnum is undefined for negative char values, which UTF-8
            // bytes can be. "My Game!" becomes "My_Game_".
            return !(std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '_' || c == '.' || c == '-');
        },
        '_');
    return text;
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // Empty PATH entries are skipped rather than taken as the current folder.
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

bool SystemdReminders::UserManagerReachable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code error;
    // The user manager keeps its socket at this path, so its presence shows a running manager
    // without starting a process. An error while looking counts as absent.
    return std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", error) &&
           OnPath("systemd-run") && OnPath("systemctl") && OnPath(kNotifier);
}

// The process id keeps the unit names of different runs apart, and sequence_ those within a run.
// The prefix reads setup_ after the parameter was moved from, so setup_ must be declared before
// unitPrefix_.
SystemdReminders::SystemdReminders(Setup setup)
    : setup_(std::move(setup)),
      unitPrefix_(UnitSafe(setup_.applicationId) + "-reminder-" + std::to_string(::getpid()) + "-") {}

bool SystemdReminders::Reachable() {
    // After a fallback the manager isn't probed again.
    if (fellBack_) return false;
    if (setup_.reachable && setup_.reachable()) return true;
    FallBack("no user service manager or no " + std::string(kNotifier) + " is reachable");
    return false;
}

void SystemdReminders::FallBack(const std::string& why) {
    // The warning is logged for the first failure only.
    if (!fellBack_) {
        Log::Warning("Notifications: " + why + "; reminders are kept in " + ReminderFile::FilePath().string());
    }
    fellBack_ = true;
}

void SystemdReminders::RegisterChannel(const NotificationChannel& channel) {
    // The desktop has no channels; its name goes with every notification instead.
    appName_ = setup_.applicationName.empty() ? channel.name : setup_.applicationName;
    file_.RegisterChannel(channel);
}

void SystemdReminders::Schedule(const LocalNotification& notification) {
    if (!Reachable()) {
        file_.Schedule(notification);
        return;
    }
    // A delay of zero or less, for a reminder already due, becomes 1 second.
    const std::int64_t seconds = std::max<std::int64_t>(notification.delaySeconds, 1);
    // --collect lets systemd unload the unit even if it failed, and AccuracySec=1s replaces a
    // default that may delay a timer by up to a minute.
    std::vector<std::string> arguments{"systemd-run",
                                       "--user",
                                       "--quiet",
                                       "--collect",
                                       "--unit=" + unitPrefix_ + std::to_string(++sequence_),
                                       "--on-active=" + std::to_string(seconds) + "s",
                                       "--timer-property=AccuracySec=1s",
                                       "--description=" + appName_ + " reminder",
                                       kNotifier,
                                       "--app-name=" + appName_};
    if (!notification.largeIcon.empty()) {
        // An icon called bell becomes bell.png inside the icon folder.
        arguments.push_back("--icon=" +
                            (std::filesystem::path(setup_.iconFolder) / (notification.largeIcon + ".png")).string());
    }
    // Everything after "--" is the title and the text, whatever they start with.
    arguments.insert(arguments.end(), {"--", notification.title, notification.text});
    if (setup_.run(arguments) != 0) {
        FallBack("the user service manager refused a reminder");
        // The refused reminder is stored as well, so it isn't lost in the switch.
        file_.Schedule(notification);
    }
}

void SystemdReminders::CancelAll() {
    // Cleared in either mode, since reminders may have gone to the file.
    file_.CancelAll();
    // Asks setup_ directly instead of calling Reachable, which would log a warning and switch to
    // the file for good just because of a cancel.
    if (fellBack_ || !(setup_.reachable && setup_.reachable())) return;
    // Every timer of this game, of this run and of earlier ones; stopping a timer that has fired already is harmless.
    const std::string earlierRuns = UnitSafe(setup_.applicationId) + "-reminder-*.timer";
    // systemctl itself matches the * against loaded units, so no shell has to expand it.
    setup_.run({"systemctl", "--user", "stop", "--", earlierRuns});
}

}  // namespace engine
