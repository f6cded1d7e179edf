#pragma once
// The social SDK's calls the game makes: initialisation, app activation and
// app events. On this platform the events go to the local analytics file.

#include <functional>
#include <string>

#include "platform/analytics/analytics_sink.hpp"

namespace analytics {

class FacebookSdk {
public:
    static constexpr const char* kSdkName = "facebook";
    static constexpr const char* kActivateAppEvent = "fb_mobile_activate_app";
    static constexpr const char* kInitializedEvent = "fb_sdk_initialized";

    static bool IsInitialized();
    // Initialises the SDK, then calls onInitComplete (if any).
    static void Init(const std::function<void()>& onInitComplete);
    static void ActivateApp();
    // Dropped with a warning while the SDK is not initialised.
    static void LogAppEvent(const std::string& name, const EventParams& params = {});
    // Back to not initialised: a new engine run.
    static void Reset();
};

}  // namespace analytics
