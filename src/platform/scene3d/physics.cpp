/*
 * Casts a ray by testing each box collider the engine finds. Raycast takes the first of
 * RaycastAll's sorted hits, so both follow the same filter and a single cast costs as much as the
 * full list.
 */
#include "platform/scene3d/physics.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : Engine::Current().FindObjectsOfType<BoxCollider>()) {
        if (!collider->isActiveAndEnabled()) continue;
        const auto distance = collider->Intersect(ray);
        // A hit exactly at maxDistance still counts.
        if (!distance || *distance > maxDistance) continue;
        hits.push_back({collider, collider->gameObject(), ray.GetPoint(*distance), *distance});
    }
    // The stable sort leaves hits at equal distance in the order the colliders were found, which
    // also decides Raycast's pick.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    auto hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
