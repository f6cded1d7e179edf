#pragma once
// The pool of short-lived effects (click particles, floating labels, flying
// icons): ready copies taken by name that give themselves back.

#include <string>
#include <vector>

#include "core/pool/pool_part.hpp"
#include "platform/math.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class PoolManager {
public:
    // Builds the pool; the idle copies live under "Pool" in the given scene (the active one when none).
    static void Initialize(std::vector<PoolPart> newPools, engine::Scene* scene = nullptr);
    // An active copy of the named entry, or none (unknown name, or not initialised yet).
    static engine::GameObject* GetObject(const std::string& name);
    static engine::GameObject* GetObject(const std::string& name, const engine::Vec3& position,
                                         const engine::Quat& rotation);
    static engine::GameObject* objectsParent();
    static bool IsInitialized();
    // Forgets the pool (the scene that held it is gone).
    static void Reset();

private:
    static engine::GameObject* Take(const std::string& name);
};
