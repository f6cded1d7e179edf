/*
 * Bridges the ads facade to a shared ad kit. The constructor starts a timed task that tries for a
 * network at fixed intervals, then initialises the kit and subscribes to its closed events. A Show
 * with callbacks stores them before the kit is called, and a closed event later picks which of
 * them to run.
 */
#include "kit/ads/issdk.hpp"

#include <stdexcept>
#include <utility>

#include "kit/ads/brindle_manager.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace Brindle::Ads::Mediations {
namespace {

bool NetworkReachable() {
    return engine::Engine::Current().application().internetReachability() != engine::NetworkReachability::NotReachable;
}

// Copied before the call: the callback may replace the adapter that holds it.
void Run(Ads::Callback callback) {
    if (callback) callback();
}

}  // namespace

ISSDK::ISSDK(bool hasUserConsent) : _hasUserConsent(hasUserConsent), kit_(desktop_ads::AdKit::CurrentShared()) {
    // The helper can outlive this adapter, so the task gets a weak_ptr beside the raw pointer and
    // must test it before touching self.
    Manager::BrindleManager::helper().StartTask(ConnectCycle(alive_, this));
}

ISSDK::~ISSDK() {
    // The three ids are set only by Connect. The subscribed lambdas capture this, so they must be
    // removed before the shared kit can call them again.
    if (!connected_) return;
    kit_->bannerClosed.Unsubscribe(bannerClosedId_);
    kit_->rewardedVideoClosed.Unsubscribe(rewardedClosedId_);
    kit_->interstitialClosed.Unsubscribe(interstitialClosedId_);
}

engine::TimedTask ISSDK::ConnectCycle(std::weak_ptr<char> alive, ISSDK* self) {
    engine::Log::Info("Ads => Start connect cycle");
    // Tested again after each wait, since the adapter may be destroyed during it.
    while (!alive.expired()) {
        if (NetworkReachable()) {
            self->Connect();
            engine::Log::Info("Ads => End connect cycle");
            co_return;
        }
        engine::Log::Error("Ads => No internet!");
        co_await engine::WaitForSecondsRealtime(kReconnectSeconds);
    }
}

void ISSDK::Connect() {
    kit_->Init(_hasUserConsent);
    bannerClosedId_ = kit_->bannerClosed.Subscribe([this] { OnBannerAdClosed(); });
    rewardedClosedId_ = kit_->rewardedVideoClosed.Subscribe([this](bool rewarded) { OnRewardVideoAdClosed(rewarded); });
    interstitialClosedId_ = kit_->interstitialClosed.Subscribe([this] { OnInterstitialAdClosed(); });
    connected_ = true;
}

bool ISSDK::Loaded(Ads::AdType adType) {
    switch (adType) {
        // A banner is never held back for loading.
        case Ads::AdType::Banner: return true;
        case Ads::AdType::Interstitial: return kit_->IsInterstitialReady();
        case Ads::AdType::RewardedVideo: return kit_->IsRewardedVideoReady();
    }
    throw std::invalid_argument("Wrong argument type: " + Ads::AdTypeName(adType) + "!");
}

void ISSDK::Show(Ads::AdType adType) {
    if (!Loaded(adType)) return;
    switch (adType) {
        case Ads::AdType::Banner: kit_->ShowBanner(""); break;
        case Ads::AdType::RewardedVideo: kit_->ShowRewardedVideo(""); break;
        case Ads::AdType::Interstitial: kit_->ShowInterstitial(""); break;
    }
}

void ISSDK::Show(Ads::AdType adType, Ads::Callback onCompleted) {
    // Tested before storing, so a refused Show leaves the earlier callbacks in place and runs
    // none.
    if (!Loaded(adType)) return;
    _onAdCompleted = std::move(onCompleted);
    Show(adType);
}

void ISSDK::Show(Ads::AdType adType, Ads::Callback onCompleted, Ads::Callback onCanceled) {
    if (!Loaded(adType)) return;
    _onAdCompleted = std::move(onCompleted);
    _onAdClosed = std::move(onCanceled);
    Show(adType);
}

void ISSDK::HideBanner() { kit_->HideBanner(); }

void ISSDK::ShowDebug() { engine::Log::Warning("Ads => IronSource SDK not contains debug console!"); }

void ISSDK::OnInterstitialAdClosed() { Run(_onAdCompleted); }

// A reward earned runs the completion callback; closing early runs the other.
void ISSDK::OnRewardVideoAdClosed(bool rewarded) { Run(rewarded ? _onAdCompleted : _onAdClosed); }

void ISSDK::OnBannerAdClosed() { Run(_onAdCompleted); }

}  // namespace Brindle::Ads::Mediations
