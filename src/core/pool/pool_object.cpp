/*
 * Times a copy's use from its activation and ends it by deactivating it, which makes it free for
 * ObjectPooling::Take.
 */
#include "core/pool/pool_object.hpp"

#include "core/pool/pool_manager.hpp"
#include "platform/engine.hpp"

void PoolObject::OnEnable() {
    // DestroyIs is read only here, so setting it later does not stop a running countdown.
    if (!DestroyIs) StartTask(ReturnLater());
}

engine::TimedTask PoolObject::ReturnLater() {
    co_await engine::WaitForSeconds(kLifetimeSeconds);
    ReturnToPool();
}

void PoolObject::ReturnToPool() {
    if (engine::GameObject* parent = PoolManager::objectsParent()) gameObject()->SetParent(parent, false);
    gameObject()->SetActive(false);
}
