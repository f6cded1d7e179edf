/*
 * Spawns batches of coins and gems under one shared layer and pays the gems. The Create functions
 * place the copies Spawn makes at zero scale; each copy's CoinController then grows and flies it,
 * and an arriving gem comes back through ShowGemsEffect, which changes the wallet. One seeded
 * generator feeds both range functions, which CoinController draws from too, so the order of calls
 * decides the values.
 */
#include "progression/effects/coin_effects.hpp"

#include <random>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/effects/coin_controller.hpp"

namespace progression {

engine::Ref<engine::RectTransform> CoinEffects::panelForCoin;

namespace {

constexpr float kBurstHalfWidth = 350.5f;
constexpr float kSpread = 0.1f;

std::mt19937& Generator() {
    static std::mt19937 generator{20261224u};
    return generator;
}

// A copy of the resource under the coin layer, grown in from nothing; null without the layer or the resource.
CoinController* Spawn(const std::string& path) {
    if (!CoinEffects::panelForCoin) return nullptr;
    auto& engine = engine::Engine::Current();
    engine::GameObject* original = engine.LoadPrefab(path);
    if (!original) {
        engine::Log::Warning("No \"" + path + "\" resource for the reward effects");
        return nullptr;
    }
    engine::GameObject* object = engine.Instantiate(original, CoinEffects::panelForCoin->gameObject());
    object->transform().SetLocalScale(engine::Vec3(0));
    object->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    return object->GetComponent<CoinController>();
}

// Keeps a batch from lying exactly on one spot: with two or more objects, x and y each move by up
// to 0.1 and z stays, so x = 2 lands between 1.9 and 2.1. A single object sits exactly on the
// point.
engine::Vec3 Spread(engine::Vec3 point, std::int32_t count) {
    if (count < 2) return point;
    return {point.x + CoinEffects::Range(-kSpread, kSpread), point.y + CoinEffects::Range(-kSpread, kSpread), point.z};
}

}  // namespace

float CoinEffects::Range(float min, float max) { return std::uniform_real_distribution<float>(min, max)(Generator()); }

std::int32_t CoinEffects::RangeInt(std::int32_t minInclusive, std::int32_t maxInclusive) {
    return std::uniform_int_distribution<std::int32_t>(minInclusive, maxInclusive)(Generator());
}

void CoinEffects::CreateCoin() {
    const std::int32_t count = RangeInt(10, 24);
    for (std::int32_t i = 0; i < count; ++i) {
        CoinController* coin = Spawn(CoinEffects::kCoinPath);
        // A missing layer or resource would fail the same way for the rest of the batch, so the
        // loop ends here, after one warning at most.
        if (!coin) return;
        auto& transform = coin->transform();
        transform.SetLocalPosition({1, 1, 1});
        if (auto* rect = transform.rect()) {
            rect->SetAnchoredPosition(
                {Range(-kBurstHalfWidth, kBurstHalfWidth), Range(-kBurstHalfWidth, kBurstHalfWidth)});
        }
    }
}

void CoinEffects::CreateCrystal(engine::Vec3 point, std::function<void()> callback, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        CoinController* gem = Spawn(kCrystalPath);
        if (!gem) return;
        gem->transform().SetPosition(Spread(point, count));
        // Each gem gets its own copy of the callback, so for a batch of three it can run three
        // times; it may be null.
        gem->SetCallback(callback);
        // One gem per object makes the total equal count: three spawned gems add 3 to the wallet,
        // one at each arrival.
        gem->HardCount = 1;
    }
}

void CoinEffects::CreateGalleryCoin(engine::Vec3 point, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        CoinController* coin = Spawn(CoinEffects::kCoinPath);
        if (!coin) return;
        const engine::Vec3 at = Spread(point, count);
        if (auto* rect = coin->transform().rect()) rect->SetAnchoredPosition({at.x, at.y});
    }
}

void CoinEffects::ShowGemsEffect(std::int32_t count) {
    if (engine::GameObject* root = engine::Engine::Current().Find(kGemCounterRoot)) {
        auto& transform = root->transform();
        engine::tween::Scale(transform, 1.2f, 0.4f).OnComplete([object = engine::Ref<engine::GameObject>(root)] {
            if (object) engine::tween::Scale(object->transform(), 1.0f, 0.4f);
        });
    }
    // Kept outside the lookup, so the gems are added even when no counter is on screen to pulse.
    core::Wallet::AddGems(count);
}

// Reseeding restarts the random sequence from its first value, and dropping both references keeps
// the next scene from using the layer and target of the last one.
void CoinEffects::Reset() {
    panelForCoin.Reset();
    CoinController::ico_coin_pivot.Reset();
    Generator().seed(20261224u);
}

}  // namespace progression
