#pragma once
// The ads start-up of the ads controller: activates the social SDK, asks the
// ad kit's consent utility whether consent is needed (showing the kit's
// dialog when it is), and installs the mediation adapter. The loader screen
// waits for CanCloseLoader while the device is online.

#include <functional>

#include "core/saves/variables.hpp"
#include "platform/desktop_ads/kit_options.hpp"

namespace Brindle::Ads {

class AdsStartup {
public:
    // The kit's object that hears the answer of its consent dialog.
    static constexpr const char* kConsentReceiverName = "[BrindleConsent]";

    // Binds "GDPRIsChecked", gives the ad kit the game's settings and the
    // dictionary lookup for its panels (unless a kit is installed already) and
    // initialises the kit's consent utility.
    explicit AdsStartup(desktop_ads::Translator translate = {});

    void LaunchSDKs();
    void InitAds(bool gdprOk);
    // The consent window's close callback when it is opened without one: nothing to do.
    void UpdateGDPRSettings();

    bool CanCloseLoader() const { return canCloseLoader_; }
    bool sdksLaunched() const { return _sdksLaunched; }
    bool gdprIsChecked() const { return _gdprIsChecked.Value(); }

private:
    bool _sdksLaunched = false;
    bool canCloseLoader_ = false;
    Kestrix::Saves::Variables::sbool _gdprIsChecked;
    // Made once and reused: activates the app once the social SDK is up.
    std::function<void()> onSocialSdkInitialized_;
};

}  // namespace Brindle::Ads
