/*
 * Holds one process-wide pool state and serves copies from it by name. Initialize builds an
 * ObjectPooling for each entry with a template; both GetObject forms then go through Take and
 * activate what it returns. Nothing can be taken before Initialize or after Reset.
 */
#include "core/pool/pool_manager.hpp"

#include "core/pool/object_pooling.hpp"
#include "platform/engine.hpp"

namespace {

struct PoolState {
    std::vector<PoolPart> pools;
    engine::Ref<engine::GameObject> objectsParent;
    bool initialized = false;
};

PoolState& State() {
    static PoolState state;
    return state;
}

}  // namespace

void PoolManager::Initialize(std::vector<PoolPart> newPools, engine::Scene* scene) {
    auto& state = State();
    state.pools = std::move(newPools);
    state.objectsParent = scene ? scene->CreateObject("Pool") : engine::Engine::Current().CreateObject("Pool");
    for (auto& part : state.pools) {
        // An entry without a template keeps an empty ferula, for which Take returns null.
        if (!part.prefab) continue;
        part.ferula = std::make_shared<ObjectPooling>(part.prefab.get(), part.count, state.objectsParent.get());
    }
    state.initialized = true;
}

engine::GameObject* PoolManager::Take(const std::string& name) {
    auto& state = State();
    // The flag alone is not enough, since the parent object can be gone while the flag is still
    // set.
    if (!state.initialized || !state.objectsParent) return nullptr;
    for (auto& part : state.pools) {
        if (part.name != name) continue;
        // The first entry with the name decides, so a later duplicate is never reached.
        return part.ferula ? part.ferula->Take() : nullptr;
    }
    return nullptr;
}

engine::GameObject* PoolManager::GetObject(const std::string& name) {
    engine::GameObject* copy = Take(name);
    if (copy) copy->SetActive(true);
    return copy;
}

engine::GameObject* PoolManager::GetObject(const std::string& name, const engine::Vec3& position,
                                           const engine::Quat& rotation) {
    engine::GameObject* copy = Take(name);
    if (!copy) return nullptr;
    // Placement comes before activation, so code that runs on enabling sees the final position and
    // rotation.
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    copy->SetActive(true);
    return copy;
}

engine::GameObject* PoolManager::objectsParent() { return State().objectsParent.get(); }

bool PoolManager::IsInitialized() { return State().initialized && State().objectsParent; }

// Assigning a fresh state clears the entries, the parent and the flag together.
void PoolManager::Reset() { State() = PoolState{}; }
