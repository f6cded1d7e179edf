/*
 * Keeps the latest channel and the scheduled reminders in memory and rewrites them all as JSON
 * after each change. The file isn't read back, so a new object starts empty and its first write
 * replaces what was there.
 */
#include "platform/notifications/reminder_file.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace engine {
namespace {

std::string DateText(const DateTime& when) {
    char text[32];
    // Zero padding keeps the fields at a fixed width, so month 3 is written as 03.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", when.year, when.month, when.day, when.hour,
                  when.minute, when.second);
    return text;
}

}  // namespace

std::filesystem::path ReminderFile::FilePath() {
    // Asks the current engine on each call, so an engine has to be running whenever a reminder is
    // written.
    return Engine::Current().application().persistentDataPath() / kFileName;
}

void ReminderFile::RegisterChannel(const NotificationChannel& channel) {
    channel_ = channel;
    Write();
}

void ReminderFile::Schedule(const LocalNotification& notification) {
    pending_.push_back(notification);
    Write();
}

void ReminderFile::CancelAll() {
    pending_.clear();
    Write();
}

void ReminderFile::Write() const {
    nlohmann::json document;
    if (channel_) {
        document["channel"] = {{"id", channel_->id},
                               {"name", channel_->name},
                               {"description", channel_->description},
                               {"importance", channel_->importance}};
    }
    // Set even when nothing is pending, so the file then shows an empty list instead of lacking
    // the key.
    document["pending"] = nlohmann::json::array();
    for (const LocalNotification& notification : pending_) {
        document["pending"].push_back({{"title", notification.title},
                                       {"text", notification.text},
                                       {"due", DateText(notification.fireTime)},
                                       {"largeIcon", notification.largeIcon},
                                       {"smallIcon", notification.smallIcon},
                                       {"channel", notification.channel}});
    }
    const std::filesystem::path file = FilePath();
    std::error_code error;
    // The error code overload doesn't throw, and its result isn't read: if the folder is missing,
    // opening the file fails and the check below reports it.
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::trunc);
    out << document.dump(2) << '\n';
    // A stream that failed to open stays failed, so this one check covers the opening too.
    if (!out) Log::Warning("Notifications: the reminders cannot be written to " + file.string());
}

}  // namespace engine
