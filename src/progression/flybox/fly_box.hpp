#pragma once
// The bonus box that flies across the painting screen about once a minute
// while a rewarded ad is ready. Tapping it opens a window with the bonus of
// the cycle (gems, money, a x100 tap boost, a time travel, in turn), taken
// plainly or multiplied through an ad.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/saves/variables.hpp"
#include "platform/component.hpp"
#include "platform/ui/sprite.hpp"

namespace engine {
class Image;
class Label;
class RectTransform;
}  // namespace engine

namespace progression {

class FlyBox : public engine::Behaviour<FlyBox> {
public:
    enum Bonus : std::int32_t { Gems = 0, Money = 1, TapBoost = 2, TimeTravel = 3 };
    static constexpr std::int32_t kBonusCount = 4;
    static constexpr float kBaseWaitSeconds = 50;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kStepFraction = 0.001f;
    static constexpr float kMoneySecondsOfIncome = 30;

    static engine::Ref<FlyBox> Instance;
    // A uniform random value in [min, max]; seeded, so runs repeat.
    static std::function<float(float, float)> randomRange;
    static void ResetStatics();

    std::optional<Kestrix::Saves::Variables::sint> LastBonusId;

    // Set by the scene.
    engine::Ref<engine::RectTransform> _flyRewardObject;
    engine::Ref<engine::Image> _flyRewardIcon;
    std::array<engine::SpritePtr, kBonusCount> _flyRewardIcons{};
    std::vector<engine::Ref<engine::RectTransform>> startPivots;
    std::vector<engine::Ref<engine::RectTransform>> endPivots;
    engine::Ref<engine::GameObject> _flyRewardWindowObject;
    engine::Ref<engine::Label> _flyRewardWindowTitle;
    engine::Ref<engine::Label> _flyRewardWindowX;
    engine::Ref<engine::Label> _flyRewardWindowValue;
    engine::Ref<engine::Label> _flyRewardWindowGetValue;
    engine::Ref<engine::Label> _flyRewardWindowAdValue;
    engine::Ref<engine::Image> _flyRewardWindowPicture;
    std::array<engine::SpritePtr, kBonusCount> _flyRewardWindowPictures{};
    std::vector<engine::Ref<engine::Image>> _flyRewardWindowIcons;
    std::vector<engine::Ref<engine::GameObject>> _flyRewardButtonIcons;

    engine::TimedTask StartFlyBoxAnim();
    void ShowFlyRewardWindow();
    void GetFlyReward();
    void GetAdFlyReward();
    void CloseFlyRewardWindow();
    bool WindowShowing() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    std::int32_t BonusId() const;
    void ShowBox(bool shown);
};

}  // namespace progression
