#pragma once
// The attribution SDK's side of the analytics: started with the account's
// developer key, it counts every rewarded ad watched to its end over the
// game's life and reports the 1st, 10th and 25th as milestones. The key is a
// deployment setting and is never logged.

#include <optional>
#include <string>

#include "core/saves/variables.hpp"
#include "platform/component.hpp"

class AF_Analytics : public engine::Behaviour<AF_Analytics> {
public:
    static engine::Ref<AF_Analytics> Instance;
    static constexpr const char* kCountKey = "CountWatchAds";
    static constexpr const char* kCallbacksObject = "AppsFlyerTrackerCallbacks";

    // Set by the scene from the deployment settings.
    std::string _devKey;
    std::string _iosAppId;

    void Awake() override;
    void Start() override;
    // Counts one watched ad; at 1, 10 and 25 sends that milestone.
    void CheckAdsEvent();

private:
    std::optional<Kestrix::Saves::Variables::sint> _countWatchAds;
};

// Nothing to do on this platform.
class Crashlytics_Analytics : public engine::Behaviour<Crashlytics_Analytics> {};
