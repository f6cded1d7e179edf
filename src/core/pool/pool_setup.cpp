/*
 * Names the entries, waits, then gives PoolManager a copy of them, so the ferula pointers are set
 * in the manager's list and not in this component's.
 */
#include "core/pool/pool_setup.hpp"

#include "core/pool/pool_manager.hpp"
#include "platform/engine.hpp"

void PoolSetup::Start() {
    // Each entry is known by its template's name.
    for (auto& part : pools) {
        if (part.prefab) part.name = part.prefab->name();
    }
    StartTask(InitializeLater());
}

engine::TimedTask PoolSetup::InitializeLater() {
    co_await engine::WaitForSeconds(kStartDelaySeconds);
    PoolManager::Initialize(pools, gameObject()->scene());
}

void PoolSetup::OnDestroy() { PoolManager::Reset(); }
