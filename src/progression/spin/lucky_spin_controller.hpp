#pragma once
// The lucky-spin wheel: free turns from a counter, or one through a rewarded
// ad when it is empty, or one for 5 gems; the wheel turns for 4 s in physics
// steps and stops on a prize, which the prize panel offers plainly or doubled
// through an ad. Gems won are paid as flying gems when the final panel closes.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/sprite.hpp"
#include "progression/spin/spin_sectors.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

class LuckySpinController : public engine::Behaviour<LuckySpinController> {
public:
    static constexpr std::int32_t kGemTurnPrice = 5;
    static constexpr float kBadgeSeconds = 0.7f;
    static constexpr float kGalleryCheckDelay = 30;
    static constexpr std::int32_t kSpinTutorialStep = 7;
    static constexpr std::int32_t kGalleryTutorialStep = 8;

    static engine::Ref<LuckySpinController> Instance;
    static std::int32_t howSpin;
    static std::int32_t countTurned;
    static std::int32_t kofReward;
    // The draw's random source; seeded, so runs repeat.
    static progression::RandomRange random;
    // The price of the gallery's next Tickets level, for the tutorial's
    // gallery-upgrade hint; unset, the hint never comes.
    static std::function<double()> ticketsUpgradeCost;
    static void ResetStatics();

    // Set by the scene.
    engine::Ref<engine::GameObject> spinGO;
    engine::Ref<engine::GameObject> winodow;
    engine::Ref<engine::Image> spin_bt;
    engine::SpritePtr spin_bt_ads;
    engine::SpritePtr spin_bt_noads;
    engine::Ref<engine::Label> spin_bt_text;
    engine::Ref<engine::GameObject> _adsIcon;
    engine::Ref<engine::GameObject> spin_diamonds_bt;
    engine::Ref<engine::Label> counterSpin_text;
    engine::Ref<engine::GameObject> x2RewardPanel;
    engine::Ref<engine::Image> icoLink;
    engine::Ref<engine::Label> howMuchlabel;
    engine::Ref<engine::GameObject> luckySpin_youwin_Panel;
    engine::Ref<engine::Label> luckySpin_youwin_Text;
    engine::SpritePtr icoForTimeTrevel;
    engine::SpritePtr icoForX2Speed;
    engine::SpritePtr icoForDiamonds;
    engine::SpritePtr icoForFreeSpin;

    std::array<float, 12> _sectorsAngles{};
    bool _isStarted = false;
    float _currentLerpRotationTime = 0;
    float _finalAngle = 0;
    float _startAngle = 0;
    engine::Vec3 startAngle{0};
    float valueRewardForLabel = 0;
    std::string tempReward;
    bool _lastSpinWinIsDiamond = false;

    void OpenWinow();
    void CloseWindow();
    void TurnWheel();
    void GetSpinWithGems();
    void StartSpin();
    void GetReward();
    void GetRewardX2();
    void GiveAwardByAngle();
    void CloseYouWinPanel();
    void OpenWinowX2RewardPanel();
    void CloseWindowX2RewardPanel();
    void RefreshInfo();
    bool IsOpen() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    engine::TimedTask BadgeLoop();
    engine::TimedTask GalleryUpgradeChecker();
    void OpenPrizePanel();
    std::string WonText(float value) const;

    engine::Color _startFontColor = engine::Color::White();
};
