/*
 * Keeps a saved count of watched ads and sends an event when it hits a milestone.
 */
#include "device/analytics/af_analytics.hpp"

#include "platform/analytics/apps_flyer_sdk.hpp"

engine::Ref<AF_Analytics> AF_Analytics::Instance;

void AF_Analytics::Awake() { Instance = this; }

void AF_Analytics::Start() {
    // If an ad was counted before Start, this rereads the count that CheckAdsEvent already saved.
    _countWatchAds.emplace(kCountKey, 0);
    analytics::AppsFlyerSdk::Init(_devKey, kCallbacksObject);
}

void AF_Analytics::CheckAdsEvent() {
    if (!_countWatchAds) _countWatchAds.emplace(kCountKey, 0);
    const std::int32_t count = _countWatchAds->Value() + 1;
    _countWatchAds->Value(count);
    // Saved before sending, so a restart does not repeat a milestone.
    _countWatchAds->Save();
    if (count == 1 || count == 10 || count == 25) {
        const std::string name = "Ads" + std::to_string(count);
        analytics::AppsFlyerSdk::SendEvent(name, {{name, std::to_string(count)}});
    }
}
