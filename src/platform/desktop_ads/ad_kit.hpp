#pragma once
// The ad-integration kit the mediation adapter drives: initialisation with a
// consent flag, ready queries, showing banner, interstitial and rewarded
// video, and the closed events. Every event is raised on the main thread.
//
// One kit is installed per process; until one is, the desktop kit serves.

#include <memory>
#include <string>

#include "platform/desktop_ads/consent_utility.hpp"
#include "platform/event.hpp"

namespace desktop_ads {

class IAdKit {
public:
    virtual ~IAdKit() = default;

    // Starts loading ads; afterwards the ready queries and show operations work.
    virtual void Init(bool hasUserConsent) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // An empty placement is the kit's default one.
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual IConsentUtility& Consent() = 0;

    // Raised once per interstitial shown, when the player leaves it.
    engine::Event<> interstitialClosed;
    // Raised once per rewarded video shown: true when the player earned the reward.
    engine::Event<bool> rewardedVideoClosed;
    // Raised when the player closes the banner.
    engine::Event<> bannerClosed;
};

class AdKit {
public:
    // The installed kit; installs a desktop kit with default options when none is.
    static IAdKit& Current();
    static std::shared_ptr<IAdKit> CurrentShared();
    static bool IsInstalled();
    // Replaces the kit (null forgets it, so the next use makes a fresh desktop kit).
    static void Install(std::shared_ptr<IAdKit> kit);
};

}  // namespace desktop_ads
