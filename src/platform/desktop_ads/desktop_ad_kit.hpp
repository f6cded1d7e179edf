#pragma once
// Our ad kit for the desktop. Ads "load" for a few seconds of real time while
// the network is reachable, after initialisation and again after each
// showing. A rewarded video is a full-screen panel promoting the game with a
// countdown: closing it after the countdown earns the reward. An interstitial
// is the same panel without the reward; a banner is a bar at the bottom of
// the screen. Without an application key nothing loads.

#include <memory>
#include <string>

#include "platform/desktop_ads/ad_kit.hpp"
#include "platform/desktop_ads/ad_load.hpp"
#include "platform/desktop_ads/desktop_consent.hpp"
#include "platform/desktop_ads/kit_options.hpp"
#include "platform/desktop_ads/kit_ui.hpp"
#include "platform/object.hpp"

namespace desktop_ads {

class AdPanel;
class BannerBar;

class DesktopAdKit final : public IAdKit {
public:
    explicit DesktopAdKit(KitOptions options = {}, Translator translate = {});
    DesktopAdKit(const DesktopAdKit&) = delete;
    DesktopAdKit& operator=(const DesktopAdKit&) = delete;
    ~DesktopAdKit() override;

    // The game's dictionary lookup, for the texts of the panels.
    void SetTranslator(Translator translate) { ui_.SetTranslator(std::move(translate)); }

    void Init(bool hasUserConsent) override;
    bool IsInterstitialReady() override;
    bool IsRewardedVideoReady() override;
    void ShowBanner(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement) override;
    void HideBanner() override;
    IConsentUtility& Consent() override { return consent_; }

    bool initialised() const { return initialised_; }
    bool hasUserConsent() const { return hasUserConsent_; }
    // What the player sees now, if anything.
    AdPanel* panel() const { return panel_.get(); }
    BannerBar* banner() const { return banner_.get(); }
    DesktopConsent& desktopConsent() { return consent_; }

private:
    bool IsReady(const AdLoad& load, bool enabled) const;
    bool CanShow(const AdLoad& load, bool enabled, const std::string& kind) const;
    void OpenPanel(bool withReward);
    void OnPanelClosed(bool withReward, bool rewarded);
    void OnBannerClosed();
    void Debug(const std::string& message) const;

    KitOptions options_;
    KitUi ui_;
    DesktopConsent consent_{ui_};
    bool initialised_ = false;
    bool hasUserConsent_ = false;
    AdLoad interstitialLoad_;
    AdLoad rewardedLoad_;
    engine::Ref<AdPanel> panel_;
    engine::Ref<BannerBar> banner_;
    // Lets the panels' callbacks notice that the kit is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace desktop_ads
