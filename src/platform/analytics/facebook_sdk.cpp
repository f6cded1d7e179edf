/*
 * Passes app events to AnalyticsSink under the Facebook name, with one process-wide flag as the
 * gate. Init sets the flag and records the fact; ActivateApp and LogAppEvent go through
 * RequireInitialized, which drops the call with a warning until then. Reset clears the flag.
 */
#include "platform/analytics/facebook_sdk.hpp"

#include "platform/log.hpp"

namespace analytics {
namespace {

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

bool RequireInitialized(const std::string& call) {
    if (Initialized()) return true;
    engine::Log::Warning("Facebook: " + call + " before the SDK was initialised; dropped");
    return false;
}

}  // namespace

bool FacebookSdk::IsInitialized() { return Initialized(); }

void FacebookSdk::Init(const std::function<void()>& onInitComplete) {
    if (Initialized()) {
        engine::Log::Warning("Facebook: the SDK is initialised already");
    } else {
        Initialized() = true;
        AnalyticsSink::Write(kSdkName, kInitializedEvent);
    }
    // Runs even when the SDK was initialised already, so a caller that waits for it to continue is
    // not left hanging.
    if (onInitComplete) onInitComplete();
}

void FacebookSdk::ActivateApp() {
    if (RequireInitialized("app activation")) AnalyticsSink::Write(kSdkName, kActivateAppEvent);
}

void FacebookSdk::LogAppEvent(const std::string& name, const EventParams& params) {
    if (RequireInitialized("the event \"" + name + "\"")) AnalyticsSink::Write(kSdkName, name, params);
}

void FacebookSdk::Reset() { Initialized() = false; }

}  // namespace analytics
