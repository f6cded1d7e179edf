#pragma once
// The mediation adapter over the ad-integration kit. Constructing it starts
// the connect cycle on the kit's persistent object: once the network is
// reachable it initialises the kit with the player's consent and listens to
// the kit's closed events, which run the callbacks of the latest Show.

#include <memory>

#include "kit/ads/ads.hpp"
#include "platform/desktop_ads/ad_kit.hpp"
#include "platform/timed_task.hpp"

namespace Brindle::Ads::Mediations {

class ISSDK final : public Ads::IAdsMediation {
public:
    static constexpr double kReconnectSeconds = 3;

    explicit ISSDK(bool hasUserConsent);
    ISSDK(const ISSDK&) = delete;
    ISSDK& operator=(const ISSDK&) = delete;
    ~ISSDK() override;

    void Show(Ads::AdType adType) override;
    void Show(Ads::AdType adType, Ads::Callback onCompleted) override;
    void Show(Ads::AdType adType, Ads::Callback onCompleted, Ads::Callback onCanceled) override;
    void HideBanner() override;
    void ShowDebug() override;
    // Throws std::invalid_argument for a value outside the three kinds.
    bool Loaded(Ads::AdType adType) override;

    void OnInterstitialAdClosed();
    void OnRewardVideoAdClosed(bool rewarded);
    void OnBannerAdClosed();

private:
    static engine::TimedTask ConnectCycle(std::weak_ptr<char> alive, ISSDK* self);
    void Connect();

    bool _hasUserConsent;
    // Kept until replaced by a later Show: never cleared.
    Ads::Callback _onAdCompleted;
    Ads::Callback _onAdClosed;

    std::shared_ptr<desktop_ads::IAdKit> kit_;
    // Lets the connect cycle notice that the adapter is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
    bool connected_ = false;
    int bannerClosedId_ = 0;
    int rewardedClosedId_ = 0;
    int interstitialClosedId_ = 0;
};

}  // namespace Brindle::Ads::Mediations
