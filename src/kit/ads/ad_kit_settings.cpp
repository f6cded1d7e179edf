/*
 * Supplies the ad kit's options and application keys. The first request for a key reads both from
 * the deployment settings, checks them and caches the result; later requests return references
 * into that cache until Reload refills it. Callers therefore see either a well-formed key or an
 * empty string.
 */
#include "kit/ads/ad_kit_settings.hpp"

#include <algorithm>
#include <optional>

#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/log.hpp"

namespace {

struct AppKeys {
    std::string android;
    std::string ios;
    std::string appId;
};

// An empty value passes without an error; a malformed one is logged by its path, without the
// value, and becomes empty.
std::string ReadAppKey(const std::string& name) {
    const std::string pointer = "/adKit/" + name;
    std::string key = desktop_ads::DeploymentSettings::Text(pointer);
    if (key.empty() || AdKitSettings::IsWellFormedAppKey(key)) return key;
    engine::Log::Error("Settings: \"" + pointer +
                       "\" is not 8 lower-case hexadecimal digits; ads run without an application key");
    return {};
}

AppKeys ReadKeys() {
    AppKeys keys;
    keys.android = ReadAppKey("IRONSOURCE_APP_KEY_ANDROID");
    keys.ios = ReadAppKey("IRONSOURCE_APP_KEY_IOS");
    // KitOptions takes appId, so the kit receives the Android key on every platform.
    keys.appId = keys.android;
    return keys;
}

std::optional<AppKeys>& Cache() {
    static std::optional<AppKeys> cache;
    return cache;
}

const AppKeys& Keys() {
    auto& cache = Cache();
    if (!cache) cache = ReadKeys();
    return *cache;
}

}  // namespace

const std::string& AdKitSettings::IRONSOURCE_APP_KEY_ANDROID() { return Keys().android; }
const std::string& AdKitSettings::IRONSOURCE_APP_KEY_IOS() { return Keys().ios; }
const std::string& AdKitSettings::appId() { return Keys().appId; }

desktop_ads::KitOptions AdKitSettings::KitOptions() {
    desktop_ads::KitOptions options;
    options.appKey = appId();
    options.debugLog = OPEN_DEBUG_LOG;
    options.enableBanner = EnableBanner;
    options.enableInterstitial = EnableInterstitial;
    options.enableRewardVideo = EnableRewardVideo;
    return options;
}

// The settings are reloaded first, or the cache would refill from the old values. References
// handed out earlier then show the new text.
void AdKitSettings::Reload() {
    desktop_ads::DeploymentSettings::Reload();
    Cache() = ReadKeys();
}

// Upper-case digits fail: "12ab34cd" passes, "12AB34CD" does not.
bool AdKitSettings::IsWellFormedAppKey(const std::string& key) {
    return key.size() == 8 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
