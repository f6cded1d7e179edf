#pragma once
// The central controller of the painting screen: the economy values saved
// with the wallet, the head-up display's counters, saving the prestige values
// and the leave time, and the turntable's return to rest.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/variables.hpp"
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class RichLabel;
class TextMesh3D;
}  // namespace engine
class GameController;
class UiPartyContainer;
class UiUpgradeContainer;

class UiController : public engine::Behaviour<UiController> {
public:
    // Economy values, loaded and saved with the wallet.
    static float maxTimeOffline;
    static std::int32_t curGear;
    static float cellProduction;
    static std::int32_t GlobalSecondX;
    static float curPrestigeLvl;
    static float x2_speed;
    static float PR_time;
    static bool animationCompletedPlayed;
    static std::string pathToPrefabCoin;
    static engine::Ref<UiController> Instance;
    // The producer slots of every level (outer index: level).
    static std::vector<std::vector<engine::Ref<UiPartyContainer>>> allUiPartyContainers;
    // The values every static holds when the process starts.
    static void ResetStatics();

    static std::string FormattingNum(float num);
    static std::string FormattingNum(double num);
    static std::string FormatTime(float time);
    // The income multiplier: x2_speed + prestige bonus + 1, in single precision.
    static float IncomeMultiplier();

    float tempPrestige = 0;
    std::optional<Kestrix::Saves::Variables::sint> LastBonusId;
    bool _prodMultActiveted = false;
    float _originProduction = 0;
    bool _changeLevelLaunched = false;

    // Set by the scene.
    engine::Ref<engine::GameObject> rotator;
    engine::Ref<engine::RichLabel> _curMoney;
    engine::Ref<engine::RichLabel> _curSeconds;
    engine::Ref<engine::Label> multiplierLabel;
    engine::Ref<engine::Label> cellProductionText;
    engine::Ref<engine::TextMesh3D> nameGun;
    engine::Ref<engine::TextMesh3D> curProgress;
    engine::Ref<engine::Image> circleProgress;
    engine::Ref<engine::GameObject> exclamationMarkUpgrade;
    engine::Ref<engine::RectTransform> addMoneyButton;
    engine::Ref<engine::GameObject> prestigeMain_window;
    engine::Ref<engine::GameObject> prestigeWarning_window;
    engine::Ref<engine::GameObject> blackScreenForWindow;
    engine::Ref<engine::RectTransform> panelForCoin;
    // The upgrade buttons of the upgrades tab, the three global ones first.
    std::vector<engine::Ref<UiUpgradeContainer>> allUiUpgradeContainer;
    engine::Ref<engine::Label> secondX_label;
    engine::Ref<engine::ParticleSystem> psCoin;

    engine::Quat startRotator{1, 0, 0, 0};

    void SavePrefs();
    void RefreshMoneyText();
    void RefreshProgresText();
    void UpdateProductionText(bool onlyUpdate);
    // One tap on the add-money button: pays the money per tap.
    void ClickAddMoneyButton();
    std::int32_t countBulletClick = 0;
    void OpenWarningWindow();
    void CloseWarningWindow();
    // Shows the upgrade mark when the money reaches the price of any listed button.
    void CheckCanUpgrade();
    // The buy quantity of a slot purchase: 1, 10, 50, 100, then 1 again.
    void SwitchSecondAddX();
    // The current level's completion in percent (0 when it has no slots).
    float CurrentLevelProgress() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void SubscribeUpgradeMark();
    engine::TimedTask MoneyText();
    engine::TimedTask ProgressText();

    engine::Ref<GameController> _GameController;
    std::optional<int> upgradeMarkSubscription_;
};
