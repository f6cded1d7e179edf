#pragma once
// The central controller of the painting screen: the head-up display's
// counters, the level assembly with its tabs, saving the prestige values and
// the leave time, and the turntable's return to rest. The economy values saved
// with the wallet are those of core::EconomyValues, the producer slots of every
// level those of production::LevelSlots.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/economy/economy_values.hpp"
#include "core/saves/variables.hpp"
#include "gallery/part_entry_ref.hpp"
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/sprite.hpp"
#include "production/level_slots.hpp"

namespace engine {
class GameObject;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class RichLabel;
class ScrollRect;
class TextMesh3D;
}  // namespace engine
class GameController;
class GunPartyPrefab;
class UiPartyContainer;
class UiUpgradeContainer;

class UiController : public engine::Behaviour<UiController>,
                     public core::EconomyValues,
                     public production::LevelSlots {
public:
    static std::string pathToPrefabCoin;
    static engine::Ref<UiController> Instance;
    // The part entries of every level: all of them, then those of each group tab
    // (lines with categories, tones, colours).
    static std::vector<std::vector<gallery::PartEntryRef>> allGunPartyInPrefab;
    static std::vector<std::vector<gallery::PartEntryRef>> allGunPartyInPrefab_butt;
    static std::vector<std::vector<gallery::PartEntryRef>> allGunPartyInPrefab_bulk;
    static std::vector<std::vector<gallery::PartEntryRef>> allGunPartyInPrefab_burrel;
    // The tab last opened (1 lines, 2 tones, 3 colours, 4 upgrades) and the group tab to return to.
    static std::int32_t curTypeGunPartyInPrefab;
    static std::int32_t curTypeGunPartyInPrefab_before;
    // The values every static holds when the process starts.
    static void ResetStatics();

    static std::string FormattingNum(float num);
    static std::string FormattingNum(double num);
    static std::string FormatTime(float time);

    float tempPrestige = 0;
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

    // The picture of every level, in level order (filled by the build).
    std::vector<engine::Ref<GunPartyPrefab>> tempAllGuns;
    // The highlighted tab (tab id - 1).
    std::int32_t curIdParty = 0;
    // The slot list: the row template, the rows' parent, the scroll view and its content.
    engine::Ref<engine::GameObject> partyContainerTemplate;
    engine::Ref<engine::GameObject> middlePanel;
    engine::Ref<engine::ScrollRect> scrollRectMiddlePanel;
    engine::Ref<engine::RectTransform> contentPanelUpgrade;
    // The template of a slot's paid upgrade button, copied for every slot into
    // the upgrades tab after the global buttons.
    engine::Ref<engine::GameObject> upgradeWithMoneyTemplate;
    // The template of a slot's one-off upgrade taken with a rewarded ad, copied
    // for every slot after its paid button.
    engine::Ref<engine::GameObject> upgradeWithAdsTemplate;
    // The gallery room's anchor for the copy of each level's finished picture;
    // a level without an anchor gets no copy.
    std::vector<engine::Ref<engine::GameObject>> allPivotForArtInRoom;
    // The tab bar: icons, names and backgrounds of the four tabs, the icon of each group tab.
    std::vector<engine::Ref<engine::Image>> allLinkToIcon_DownPanel;
    std::vector<engine::Ref<engine::Label>> allLinkToName_DownPanel;
    std::vector<engine::Ref<engine::Image>> allImageChoiseBg_DownPanel;
    std::vector<engine::SpritePtr> allIconButt_DownPanel;
    std::vector<engine::SpritePtr> allIconBulk_DownPanel;
    std::vector<engine::SpritePtr> allIconBarrel_DownPanel;
    engine::Color acitveChoisePartyIco = engine::Color::White();
    engine::Color nonAcitveChoisePartyIco = engine::Color::White();
    engine::Color acitveChoisePartyText = engine::Color::White();
    engine::Color nonAcitveChoisePartyText = engine::Color::White();

    // The last tab chosen, kept in the store ("LastCategory", default 1).
    static std::int32_t LastCategory();
    static void SetLastCategory(std::int32_t id);
    // The current level's picture, or null when the level has none.
    GunPartyPrefab* CurrentPicture() const;

    engine::Quat startRotator{1, 0, 0, 0};

    void SavePrefs();
    void RefreshMoneyText();
    void RefreshProgresText();
    void UpdateProductionText(bool onlyUpdate);
    // One tap on the add-money button: pays the money per tap.
    void ClickAddMoneyButton();
    std::int32_t countBulletClick = 0;
    // Shows the upgrade mark when the money reaches the price of any listed button.
    void CheckCanUpgrade();
    // The buy quantity of a slot purchase: 1, 10, 50, 100, then 1 again.
    void SwitchSecondAddX();

    // The rewards of the painting screen, run by their own components.
    float CheckOfflineEarnedMoney();
    static float HowMuchReward(float _time);
    void GetOfllineReward(std::int32_t _X);
    void GetRewardWithAds();
    void GetRewardWithCrystals();
    void GetOfllineRewardWithGems(std::int32_t _X);
    void OpenStore();
    void OpenStoreInNeedPos();
    void OpenStoreTimeTrevel();
    void CloseStore();
    void ProductionMult();
    static void CreateCoin();
    static void CreateCrystal(engine::Vec3 point, std::function<void()> callback, std::int32_t count);
    static void CreateGalleryCoin(engine::Vec3 point, std::int32_t count);
    void ShowGemsEffect(std::int32_t count);
    // The current level's completion in percent (0 when it has no slots).
    float CurrentLevelProgress() const;

    // Builds the producer slots of every level object (in level order).
    void InitPartyContainer(const std::vector<engine::Ref<engine::GameObject>>& gun);
    // For the tab buttons (ids 1 to 4): remembers the tab, opens it and scrolls to its work.
    void ChoiseParty(std::int32_t id);
    void InvokeChoiseParty();
    // Shows the rows of one tab of the current level and highlights the tab.
    void OpenAllContainersForParty(std::int32_t id);
    // Opens the tab of the first unfinished slot (of the group id, any group for 0) and scrolls to it.
    void SetParty(std::int32_t id);
    // Opens the tab of a slot that has just opened and scrolls to it.
    void FocusOnOpendParty(UiPartyContainer* target);
    // Toggles between a group tab and the idle spin of the picture.
    void FullscreenMode();
    // Redraws the tab bar's icons and names.
    void RefreshDownPanel();
    // The first level whose picture is not finished (0 when all are).
    static std::int32_t GetLastArt();

    // Prestige: the timer (one point per minute of real time), the window and
    // its confirmation step, and the reset.
    engine::Ref<engine::Label> labelOnButton;
    engine::Ref<engine::RichLabel> prestigeMain_infoText;
    engine::Ref<engine::GameObject> LoaderPanelGO;
    engine::TimedTask UpdatePR();
    void OpenPrestigeWindow();
    void ClosePrestigeWindow();
    void OpenWarningWindow();
    void CloseWarningWindow();
    void GetPrestige();
    // The wallet, slots and buttons read again from the store, the first gun and part shown.
    void ReloadSavedGame();

    // Level selection: the list (shown by scale) and the celebration of a finished picture.
    engine::Ref<engine::GameObject> choiseGunPanel;
    bool ChoiseGunPaneState = false;
    engine::Ref<engine::GameObject> congratulation_panel;
    engine::Ref<engine::RichLabel> Congratulation_text;
    engine::Ref<engine::ParticleSystem> confiti_ps;
    // Shows the current level's slots and picture and opens its first unfinished slot's tab.
    void ChoiseGun();
    void OpenChoiseGunPanel();
    void OpenChoiseGunPanel(bool _state);
    engine::TimedTask ChangeLevel();
    void CloseCongratulation_panel();

    // The tutorial: a numbered step in the store ("curStepTutor"); the hand
    // points at each step's control, and the player's actions elsewhere (and
    // a checker once a second of real time) move the step on. A negative step
    // means the tutorial is over.
    static engine::Ref<engine::RectTransform> tutorHand;
    static engine::Ref<engine::GameObject> unlockPartyInfoPanel_for_hand_bullet;
    static engine::Ref<engine::GameObject> unlockPartyInfoPanel_for_hand_firstUpgrade;
    static engine::Ref<engine::GameObject> pivot_for_Bullet;
    static engine::Ref<engine::GameObject> pivot_for_FirstUpgrade;
    static engine::Ref<engine::GameObject> pivot_for_x2Speed;
    static engine::Ref<engine::GameObject> pivot_for_x2Speed_bt;
    static engine::Ref<engine::GameObject> pivot_for_TimeTrevel;
    static engine::Ref<engine::GameObject> pivot_for_TimeTrevel_bt;
    static engine::Ref<engine::GameObject> pivot_for_LuckySpin;
    static engine::Ref<engine::GameObject> pivot_for_LuckySpin_bt;
    static engine::Ref<engine::GameObject> pivot_for_Gallery;
    static engine::Ref<engine::GameObject> pivot_for_GalleryUpgrade;
    static std::int32_t curStepTutor();
    static void SetCurStepTutor(std::int32_t step);
    static bool NeedShowTutorial();
    static void SetNeedShowTutorial(bool show);
    static bool TutorialShowed(std::int32_t id);
    static void SetTutorialShowed(std::int32_t id);
    // Shows the hand for the current step.
    static void NextStepTutur();
    // Shows the current step after that many seconds of scaled time; the task
    // is remembered (the one before keeps running) so StopTutorDelay can stop it.
    static void NextTutorWithDelay(float seconds);
    static void StopTutorDelay();
    void InitTutor();
    // The gallery hint of a returning player: the hand on the gallery button.
    void ShowGalleryTutor();
    void ActiveTutorHand();
    engine::TimedTask CheckStepTutor();
    // Seconds counted by the checker while the step is above 2 (this run only).
    std::int32_t timerTutor = 0;

    // The fly box (its cycle starts with the box's own component).
    void ShowFlyRewardWindow();
    void GetFlyReward();
    void GetAdFlyReward();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The four per-level part lists.
    static std::array<std::vector<std::vector<gallery::PartEntryRef>>*, 4> PartLists();
    void SubscribeUpgradeMark();
    engine::TimedTask MoneyText();
    // The income per second and its multiplier.
    void DrawIncome();
    engine::TimedTask FirstIncomeText();
    engine::TimedTask ProgressText();
    // The current picture's completion in text and ring; returns it in percent.
    float DrawCompletion();
    // A finished current picture starts the level change, once per picture.
    void OnCurrentPictureProgress(float percent);
    void AssembleLevel(GunPartyPrefab& picture, std::int32_t level);
    UiPartyContainer* CreateSlot(GunPartyPrefab& picture, std::int32_t level, std::int32_t k);
    // One of the slot's pair of upgrade buttons from its template; null without one.
    UiUpgradeContainer* CreateSlotUpgrade(UiPartyContainer& slot, const engine::GameObject* templ);
    void PlaceArtInRoom(const GunPartyPrefab& picture, std::int32_t level);
    // What the gallery asks of the painting screen.
    void WireGalleryHooks();
    engine::TimedTask InvokeChoisePartyLater();
    // The offset from the content's top down to a row, in the scroll view's space.
    float RowDepth(const engine::GameObject& row) const;
    void ScrollContentTo(float depth, float duration, bool easeInOutSine);
    // Developer key P: every slot of the current level to its maximum minus 10.
    void FillCurrentLevelForTesting();
    // Hands the coin layer to the reward effects and the reward operations to the ads logic.
    void StartRewards();
    // The slots' names in the language just chosen; the requirement texts built from them follow on their refresh.
    void TranslateSlotNames();

    void ShowPrestigeButton();
    // The window's comparison of now and after a reset, with the points earned so far.
    void RefreshPrestigeWindowText();
    // Every slot and upgrade button reads the emptied store again.
    void ReloadProgress();
    const std::vector<engine::Ref<UiPartyContainer>>& CurrentLevelSlots() const;
    void SetLevelHooks();
    // What the slots, the gallery and the reward screens call of the tutorial.
    void SetTutorialHooks();
    engine::TimedTask NextTutorAfter(float seconds);
    static void ResetTutorialStatics();
    // A returning player's hint at the gallery, kept until the gallery is opened.
    static bool ReturningPlayerGalleryHint();
    // Every frame: the hand hides for a returning player (but for that hint) and once it is not to be shown.
    static void HideHandNotToBeShown();
    // Every frame: the first upgrade's hint shows only while the hand on that row does.
    static void FirstUpgradeHintFollowsHand();

    engine::TaskHandle tutorDelay_;

    engine::Ref<GameController> _GameController;
    std::optional<int> upgradeMarkSubscription_;
    std::optional<int> languageSubscription_;
};
