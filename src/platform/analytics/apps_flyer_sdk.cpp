/*
 * Passes attribution events to AnalyticsSink once Init has been given a developer key. The flag
 * behind Initialized is shared by the whole process: Init sets it, SendEvent drops events without
 * it, and Reset clears it.
 */
#include "platform/analytics/apps_flyer_sdk.hpp"

#include "platform/log.hpp"

namespace analytics {
namespace {

bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

}  // namespace

void AppsFlyerSdk::Init(const std::string& devKey, const std::string& /*callbacksObject*/) {
    if (devKey.empty()) {
        engine::Log::Error("AppsFlyer: no developer key is set; attribution events will not be sent");
        return;
    }
    // A repeated Init is silent and writes no second initialisation event; after Reset the next
    // one writes it again.
    if (Initialized()) return;
    Initialized() = true;
    AnalyticsSink::Write(kSdkName, kInitializedEvent);
}

bool AppsFlyerSdk::IsInitialized() { return Initialized(); }

void AppsFlyerSdk::SendEvent(const std::string& name, const EventParams& params) {
    if (!Initialized()) {
        engine::Log::Warning("AppsFlyer: the event \"" + name + "\" came before the SDK was initialised; dropped");
        return;
    }
    AnalyticsSink::Write(kSdkName, name, params);
}

void AppsFlyerSdk::Reset() { Initialized() = false; }

}  // namespace analytics
