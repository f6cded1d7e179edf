#pragma once
// The full-screen ad: a card promoting the game, with a close button. A
// rewarded panel counts kRewardSeconds of real time down on screen; closing
// it after that earns the reward, closing it sooner does not. Escape closes
// it too (the panel is on the window stack).

#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/desktop_ads/kit_ui.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace desktop_ads {

class AdPanel : public engine::Behaviour<AdPanel> {
public:
    static constexpr int kRewardSeconds = 5;
    // Told once, when the player leaves the ad; rewarded is false for interstitials.
    using ClosedHandler = std::function<void(bool rewarded)>;

    static AdPanel* Open(KitUi& ui, bool withReward, ClosedHandler onClosed);

    void Close();

    bool withReward() const { return withReward_; }
    bool rewardEarned() const { return rewardEarned_; }
    int secondsLeft() const { return secondsLeft_; }
    engine::Button* closeButton() const { return closeButton_.get(); }
    // The countdown line of a rewarded panel (null on an interstitial).
    engine::Label* countdownLabel() const { return countdown_.get(); }

private:
    engine::TimedTask Countdown();
    void Build(KitUi& ui);

    bool withReward_ = false;
    bool rewardEarned_ = false;
    bool closed_ = false;
    int secondsLeft_ = 0;
    std::string rewardInText_;
    std::string rewardReadyText_;
    ClosedHandler onClosed_;
    engine::Ref<engine::Button> closeButton_;
    engine::Ref<engine::Label> countdown_;
    engine::Ref<engine::Image> countdownPill_;
};

}  // namespace desktop_ads
