/*
 * Carries one coin or gem through steps chained by tween completions: Start grows it, Fly moves
 * it, Arrive parks it. Start stores the target in a static shared by all instances, and Fly reads
 * it only at take-off. The delayed callbacks test a Ref first, so an object gone in the meantime
 * just drops out of the chain.
 */
#include "progression/effects/coin_controller.hpp"

#include "core/pool/pool_manager.hpp"
#include "platform/engine.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/effects/coin_effects.hpp"

engine::Ref<engine::RectTransform> CoinController::ico_coin_pivot;

void CoinController::Start() {
    if (engine::GameObject* target = engine::Engine::Current().Find(pivot)) {
        ico_coin_pivot = target->transform().rect();
    }
    auto& self = transform();
    if (crystal()) {
        engine::tween::Scale(self, 1.5f, 0.4f).OnComplete([ref = engine::Ref<CoinController>(this)] {
            if (ref) ref->Fly();
        });
        if (onMoveEnd) onMoveEnd();
        return;
    }
    engine::tween::Scale(self, progression::CoinEffects::Range(0.7f, 1.3f), progression::CoinEffects::Range(0.4f, 1.3f))
        .OnComplete([ref = engine::Ref<CoinController>(this)] {
            if (ref) ref->Fly();
        });
}

// A gem flies 2 s and a coin 0.7 to 2.5 s, so arrival is due at least 0.5 s before the 3 s timer
// destroys the object. A gem flight longer than the timer would end before Arrive pays.
void CoinController::Fly() {
    // Not linked to the object: the timer outlives its retirement into the pool.
    engine::tween::Value(0, 1, kLifeAfterTakeOff, [](float) {
    }).OnComplete([object = engine::Ref<engine::GameObject>(gameObject())] {
        if (object) engine::Engine::Current().Destroy(object.get());
    });
    // Without a target the object flies to where it already is, so the tween still runs and Arrive
    // still follows.
    const engine::Vec3 target = ico_coin_pivot ? ico_coin_pivot->transform().position() : transform().position();
    const float duration = crystal() ? kGemFlightSeconds : progression::CoinEffects::Range(0.7f, 2.5f);
    if (crystal()) engine::tween::Scale(transform(), 1.2f, kGemFlightSeconds);
    engine::tween::Move(transform(), target, duration).OnComplete([ref = engine::Ref<CoinController>(this)] {
        if (ref) ref->Arrive();
    });
}

void CoinController::Arrive() {
    if (crystal()) progression::CoinEffects::ShowGemsEffect(HardCount);
    if (engine::GameObject* pool = PoolManager::objectsParent()) gameObject()->SetParent(pool, false);
    gameObject()->SetActive(false);
}
