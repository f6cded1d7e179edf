/*
 * The static reference is tested on each call, so a Helper lost with its engine run is replaced,
 * not returned.
 */
#include "kit/ads/brindle_manager.hpp"

#include "platform/engine.hpp"
#include "platform/object.hpp"

namespace Brindle::Manager {

BrindleManager::Helper& BrindleManager::helper() {
    static engine::Ref<Helper> current;
    if (!current) current = engine::Engine::Current().CreatePersistentObject(_helperName)->AddComponent<Helper>();
    return *current;
}

}  // namespace Brindle::Manager
