#pragma once
// The attribution SDK's calls the game makes: initialisation with the
// account's developer key and rich events. On this platform the events go
// to the local analytics file; the key is never written or logged.

#include <string>

#include "platform/analytics/analytics_sink.hpp"

namespace analytics {

class AppsFlyerSdk {
public:
    static constexpr const char* kSdkName = "appsflyer";
    static constexpr const char* kInitializedEvent = "af_sdk_initialized";

    // Without a developer key the SDK stays uninitialised.
    // callbacksObject names the scene object the SDK delivers its callbacks to.
    static void Init(const std::string& devKey, const std::string& callbacksObject);
    static bool IsInitialized();
    // Dropped with a warning while the SDK is not initialised.
    static void SendEvent(const std::string& name, const EventParams& params);
    static void Reset();
};

}  // namespace analytics
