#pragma once
// Owns the wallet: money, gems and the base income per second. Every change
// of money or gems goes through its operations, which save the economy block
// at once; money changes also raise OnRefreshReceived.

#include <cstdint>
#include <vector>

#include "platform/component.hpp"
#include "platform/event.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class UiController;

class GameController : public engine::Behaviour<GameController> {
public:
    static double curMoney;
    static float curMoneyInSecond;
    static std::int32_t curGems;
    static engine::Event<> OnRefreshReceived;
    static engine::Ref<GameController> Instance;
    // The picture object of every level, in level order.
    static std::vector<engine::Ref<engine::GameObject>> allGunsCreate;

    // The current level; every read and write goes to the store ("CurrentLevel").
    static std::int32_t IdCurGunSelect();
    static void SetIdCurGunSelect(std::int32_t level);

    // Set by the scene.
    engine::Ref<engine::GameObject> pivotForGun;
    std::vector<engine::Ref<engine::GameObject>> allGuns;
    engine::Ref<engine::Label> counterGems;
    // Developer keys (Space, Q, W) only when the developer setting is on.
    static bool developerKeys;

    static void AddMoney(double money);
    static void SubtractMoney(double money);
    static void SubtractMoney(float money);
    static void AddGems(std::int32_t count);
    static void SubstructGems(std::int32_t count);
    static void SavePrefs();
    static void LoadPrefs();
    // Restores the values the wallet holds before anything is loaded.
    static void ResetToUnloaded();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    engine::TimedTask Earn();
    static void ShowGems();
    // The last guard of every save: money or an income that overflowed goes
    // back to its last finite value (logged once).
    static void KeepWalletFinite();
    void QuitHandling();

    engine::Ref<UiController> _UiController;
};
