#pragma once
// The utility library's thin wrapper over the platform's local notifications:
// one channel for the app, notifications scheduled some seconds ahead, and
// withdrawing them all.

#include <string>

namespace Kestrix::Device {

class xNotifications {
public:
    // The app's channel: its identifier followed by "_notifications", set on first use.
    static std::string NOTIFIC_CHANNEL;
    static constexpr const char* kLargeIcon = "icon_0";
    static constexpr const char* kSmallIcon = "icon_1";

    // Registers the channel (again: updates it).
    static void Launch();
    // A notification due Delay × TimeValue seconds from now (zero or less: at once).
    static void Add(const std::string& title, const std::string& Message, int Delay, int TimeValue);
    static void CancelAll();

    // The channel's name forgotten (a new engine run).
    static void Reset();

private:
    static const std::string& Channel();
};

}  // namespace Kestrix::Device
