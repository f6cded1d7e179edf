/*
 * Holds the one installed notification service. After a null is set, the next Service call creates
 * a ReminderFile, and a reference from Service shouldn't be kept across SetService.
 */
#include "platform/notifications/notification_service.hpp"

#include "platform/notifications/reminder_file.hpp"

namespace engine {
namespace {

std::shared_ptr<NotificationService>& Installed() {
    static std::shared_ptr<NotificationService> service;
    return service;
}

}  // namespace

void Notifications::SetService(std::shared_ptr<NotificationService> service) { Installed() = std::move(service); }

NotificationService& Notifications::Service() {
    if (!Installed()) Installed() = std::make_shared<ReminderFile>();
    return *Installed();
}

}  // namespace engine
