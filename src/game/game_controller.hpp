#pragma once
// Owns the wallet (money, gems, the base income per second; its values and
// operations are those of core::Wallet): loads it, pays the income every
// second, saves it when the game is left, and makes the picture object of
// every level.

#include <optional>
#include <vector>

#include "core/economy/wallet.hpp"
#include "gallery/catalogue/upgrade_levels.hpp"
#include "platform/component.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class UiController;

class GameController : public engine::Behaviour<GameController>, public core::Wallet {
public:
    static engine::Ref<GameController> Instance;
    // The picture object of every level, in level order.
    static std::vector<engine::Ref<engine::GameObject>> allGunsCreate;

    // Set by the scene.
    engine::Ref<engine::GameObject> pivotForGun;
    std::vector<engine::Ref<engine::GameObject>> allGuns;
    engine::Ref<engine::Label> counterGems;

    // The daily reward's last date (owned by the daily calendar), read for the reminders.
    static constexpr const char* kLastRewardDateKey = "LastRewardDate";

    // Restores the values the wallet holds before anything is loaded, and forgets the level objects.
    static void ResetToUnloaded();
    // The price curve of the gallery upgrades.
    static double GetGalleryUpgradeCost(gallery::UpgradeType type, std::int32_t level);

    // Withdraws every reminder and schedules the three of a player who has just left.
    void LaunchNotifications();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::TimedTask Earn();
    void ShowGems();
    void QuitHandling();

    engine::Ref<UiController> _UiController;
    std::optional<int> gemsSubscription_;
};
