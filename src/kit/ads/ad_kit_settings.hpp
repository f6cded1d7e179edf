#pragma once
// The settings the game gives the ad-integration kit. The two application
// keys are deployment values of the ad account: they come from the settings
// file on first use, are checked to be 8 lower-case hexadecimal digits, and
// are never logged.

#include <string>

#include "platform/desktop_ads/kit_options.hpp"

class AdKitSettings {
public:
    static constexpr bool OPEN_DEBUG_LOG = true;
    static constexpr bool OPEN_AD_TEST_VIEW = false;
    static constexpr bool AD_AUTO_TEST_HELPER_OPEN = false;
    static constexpr bool USE_RV_NEW_API_ANDROID = true;
    static constexpr bool USE_RV_NEW_API_IOS = true;
    static constexpr bool EnableBanner = false;
    static constexpr bool EnableInterstitial = true;
    static constexpr bool EnableRewardVideo = true;

    // Empty when the settings file lacks a well-formed key.
    static const std::string& IRONSOURCE_APP_KEY_ANDROID();
    static const std::string& IRONSOURCE_APP_KEY_IOS();
    // A copy of the Android key.
    static const std::string& appId();

    // What the ad kit runs with.
    static desktop_ads::KitOptions KitOptions();
    // Reads the keys again from the settings file.
    static void Reload();

    static bool IsWellFormedAppKey(const std::string& key);
};
