/*
 * Plays the ad kit on the desktop with its own panels in place of an ad network. Init starts a
 * load for each enabled kind; a Show call checks readiness, uses up the load and opens a panel.
 * When the panel closes, OnPanelClosed starts the next load and raises the closed event. The
 * banner needs no load, only a kit that was initialised.
 */
#include "platform/desktop_ads/desktop_ad_kit.hpp"

#include "platform/desktop_ads/ad_panel.hpp"
#include "platform/desktop_ads/banner_bar.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace desktop_ads {
namespace {

bool NetworkReachable() {
    return engine::Engine::Current().application().internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

DesktopAdKit::DesktopAdKit(KitOptions options, Translator translate)
    : options_(std::move(options)),
      ui_(std::move(translate)),
      interstitialLoad_("interstitial", options_.debugLog),
      rewardedLoad_("rewarded video", options_.debugLog) {}

// Marks both loads as cancelled, so their tasks end at their next poll instead of counting on.
DesktopAdKit::~DesktopAdKit() {
    interstitialLoad_.Cancel();
    rewardedLoad_.Cancel();
}

void DesktopAdKit::Debug(const std::string& message) const {
    if (options_.debugLog) engine::Log::Info("AdKit: " + message);
}

void DesktopAdKit::Init(bool hasUserConsent) {
    // A second call changes nothing: the consent given first stays in force and the running loads
    // go on.
    if (initialised_) {
        engine::Log::Warning("AdKit: initialised already");
        return;
    }
    // Leaves initialised_ false, so nothing is ever ready and banners are refused, but a later
    // Init with a key present could still succeed.
    if (options_.appKey.empty()) {
        engine::Log::Error("AdKit: no application key is set, so no ads will load");
        return;
    }
    initialised_ = true;
    hasUserConsent_ = hasUserConsent;
    Debug(std::string("initialised, personalised ads ") + (hasUserConsent ? "allowed" : "refused"));
    if (options_.enableInterstitial) interstitialLoad_.Restart(ui_.Host());
    if (options_.enableRewardVideo) rewardedLoad_.Restart(ui_.Host());
}

bool DesktopAdKit::IsReady(const AdLoad& load, bool enabled) const {
    // An open panel makes both kinds unready, so two full-screen ads cannot overlap. The network
    // is asked again here because it may have gone since the load finished.
    return initialised_ && enabled && !panel_ && load.done() && NetworkReachable();
}

bool DesktopAdKit::IsInterstitialReady() { return IsReady(interstitialLoad_, options_.enableInterstitial); }

bool DesktopAdKit::IsRewardedVideoReady() { return IsReady(rewardedLoad_, options_.enableRewardVideo); }

bool DesktopAdKit::CanShow(const AdLoad& load, bool enabled, const std::string& kind) const {
    if (IsReady(load, enabled)) return true;
    engine::Log::Warning("AdKit: no " + kind + " is ready to show");
    return false;
}

void DesktopAdKit::ShowRewardedVideo(const std::string& /*placement*/) {
    if (!CanShow(rewardedLoad_, options_.enableRewardVideo, "rewarded video")) return;
    // Uses up the loaded ad; the next load starts only when the panel closes.
    rewardedLoad_.Cancel();
    OpenPanel(true);
}

void DesktopAdKit::ShowInterstitial(const std::string& /*placement*/) {
    if (!CanShow(interstitialLoad_, options_.enableInterstitial, "interstitial")) return;
    interstitialLoad_.Cancel();
    OpenPanel(false);
}

void DesktopAdKit::OpenPanel(bool withReward) {
    Debug(withReward ? "showing a rewarded video" : "showing an interstitial");
    // The panel may outlive the kit. The handler holds a weak reference to alive_ and checks it
    // before touching this, so a late close does nothing.
    panel_ = AdPanel::Open(ui_, withReward, [alive = std::weak_ptr<char>(alive_), this, withReward](bool rewarded) {
        if (!alive.expired()) OnPanelClosed(withReward, rewarded);
    });
}

void DesktopAdKit::OnPanelClosed(bool withReward, bool rewarded) {
    // Cleared before the event is raised, since IsReady refuses while panel_ is set and a listener
    // may want to show the other kind straight away.
    panel_.Reset();
    // The next ad loads while the game goes on.
    if (withReward) {
        Debug(std::string("rewarded video closed, ") + (rewarded ? "reward earned" : "no reward"));
        // Restarted before the event, so a listener already sees this kind as loading again and
        // not ready.
        rewardedLoad_.Restart(ui_.Host());
        rewardedVideoClosed.Invoke(rewarded);
    } else {
        Debug("interstitial closed");
        interstitialLoad_.Restart(ui_.Host());
        interstitialClosed.Invoke();
    }
}

void DesktopAdKit::ShowBanner(const std::string& /*placement*/) {
    if (!options_.enableBanner) {
        Debug("banners are turned off");
        return;
    }
    if (!initialised_) {
        engine::Log::Warning("AdKit: a banner was asked for before the kit was initialised");
        return;
    }
    // A banner already on screen is kept, so repeated calls do not stack bars.
    if (banner_) return;
    Debug("showing the banner");
    banner_ = BannerBar::Open(ui_, [alive = std::weak_ptr<char>(alive_), this] {
        if (!alive.expired()) OnBannerClosed();
    });
}

void DesktopAdKit::HideBanner() {
    if (!banner_) return;
    Debug("hiding the banner");
    // Remove skips the close handler, so hiding from code does not raise bannerClosed.
    banner_->Remove();
    banner_.Reset();
}

void DesktopAdKit::OnBannerClosed() {
    // Forgotten before the event, so a listener that calls ShowBanner gets a new bar.
    banner_.Reset();
    Debug("banner closed");
    bannerClosed.Invoke();
}

}  // namespace desktop_ads
