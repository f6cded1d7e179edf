/*
 * Fills in notification records and hands them to the platform's service. Launch and Add both take
 * the channel id from Channel(), so what is scheduled names the channel that was registered. That
 * id is shared static state, built on first use and kept until Reset.
 */
#include "device/notifications/x_notifications.hpp"

#include <cstdint>

#include "platform/engine.hpp"
#include "platform/notifications/notification_service.hpp"

namespace Kestrix::Device {

std::string xNotifications::NOTIFIC_CHANNEL;

const std::string& xNotifications::Channel() {
    if (NOTIFIC_CHANNEL.empty()) {
        NOTIFIC_CHANNEL = engine::Engine::Current().application().identifier + "_notifications";
    }
    return NOTIFIC_CHANNEL;
}

void xNotifications::Launch() {
    engine::NotificationChannel channel;
    channel.id = Channel();
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 4;
    engine::Notifications::Service().RegisterChannel(channel);
}

void xNotifications::Add(const std::string& title, const std::string& Message, int Delay, int TimeValue) {
    // Widened before multiplying: 100000 × 86400 is 8,640,000,000, which a 32-bit int cannot hold.
    const std::int64_t seconds = static_cast<std::int64_t>(Delay) * TimeValue;
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = Message;
    notification.largeIcon = kLargeIcon;
    notification.smallIcon = kSmallIcon;
    notification.channel = Channel();
    notification.delaySeconds = seconds;
    notification.fireTime = engine::Engine::Current().Now().AddSeconds(seconds);
    engine::Notifications::Service().Schedule(notification);
}

void xNotifications::CancelAll() { engine::Notifications::Service().CancelAll(); }

// The next Channel() call then rebuilds the name from the engine current at that time.
void xNotifications::Reset() { NOTIFIC_CHANNEL.clear(); }

}  // namespace Kestrix::Device
