#pragma once
// Offline earnings: on coming back after more than 10 seconds away, a window
// offers the money the studio earned meanwhile (the income at return, the
// time away up to maxTimeOffline, curGear percent strength, capped by the
// highest unlocked level). It is taken plainly, doubled with an ad, or
// multiplied for gems. Time in which the game went on running is not away.

#include <cstdint>
#include <optional>

#include "platform/component.hpp"

namespace engine {
class GameObject;
class Label;
class RichLabel;
}  // namespace engine

namespace progression {

class OfflineEarnings : public engine::Behaviour<OfflineEarnings> {
public:
    static constexpr float kMinAbsenceSeconds = 10;
    static constexpr std::int32_t kGemPrice = 5;
    static constexpr std::int32_t kGemMultiplier = 5;
    static constexpr std::int32_t kAdMultiplier = 2;
    // The levels whose unlock raises the cap, and the cap per level.
    static constexpr std::int32_t kCapLevels = 7;
    static constexpr std::int32_t kCapPerLevel = 100000000;

    static engine::Ref<OfflineEarnings> Instance;

    // The reward last offered; every take pays it, also after the window closed.
    float reward = 0;

    // Set by the scene.
    engine::Ref<engine::GameObject> offlineWindow;
    engine::Ref<engine::RichLabel> timeText;
    engine::Ref<engine::RichLabel> howMuchEarnText;
    engine::Ref<engine::Label> howMuchEarnTextInButton;
    engine::Ref<engine::Label> howMuchEarnTextInButtonX5;
    engine::Ref<engine::Label> howGetWithVideoText;
    engine::Ref<engine::Label> maxOfflineTimeText;
    engine::Ref<engine::Label> maxOfflineGearText;

    // Reads the leave time and offers the reward for the time since; returns the current reward.
    float CheckOfflineEarnedMoney();
    // The check once the absence is known, in seconds.
    float OfferForAbsence(float seconds);
    // The reward for an absence of that many seconds.
    static float HowMuchReward(float _time);

    void GetOfllineReward(std::int32_t _X);
    void GetRewardWithAds();
    void GetRewardWithCrystals();
    void GetOfllineRewardWithGems(std::int32_t _X);
    // The close control: the reward is forfeited.
    void CloseOfflineWindow();

    void Awake() override;
    // Leaving notes the frame clock: time the game went on running while
    // away (a desktop window in the background) was paid by the income tick.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void NoteLeave();
    // Seconds of real time the game has run since the last leave (0 without one).
    double RunningSinceLeave() const;
    void FillLabels(float seconds);
    void Pay(std::int32_t multiplier);

    std::optional<double> leftAtRealTime_;
};

}  // namespace progression
