/*
 * Keeps tweens in two lists: Add puts them in added_, and AfterUpdate moves them to running_,
 * advances them and drops the ended ones. Killing only marks a tween, so neither list shrinks
 * while callbacks run. Searches and counts look at both lists.
 */
#include "platform/tween/tween_system.hpp"

#include <algorithm>

#include "platform/tween/tween_core.hpp"

namespace engine {

void TweenSystem::AfterUpdate() {
    // Appending keeps creation order, so of two tweens setting one value the later writes last and
    // wins.
    running_.insert(running_.end(), added_.begin(), added_.end());
    added_.clear();
    const TimeState& time = engine_.time();
    // Callbacks only add to added_, so running_ stays put during the pass.
    for (const auto& tween : running_) tween->Advance(tween->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    std::erase_if(running_, [](const auto& tween) { return !tween->active(); });
}

Tween TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    Tween handle{core};
    added_.push_back(std::move(core));
    return handle;
}

int TweenSystem::Kill(const GameObject& target, bool complete) {
    // Collected first because Complete() runs callbacks that may add to added_ and invalidate its
    // iterators; tweens they make are not in found and survive.
    std::vector<std::shared_ptr<TweenCore>> found;
    for (const auto* list : {&running_, &added_}) {
        for (const auto& tween : *list) {
            if (tween->active() && tween->BelongsTo(target)) found.push_back(tween);
        }
    }
    for (const auto& tween : found) {
        if (complete) tween->Complete();
        // Still needed after Complete(), which leaves endless loops running.
        tween->Kill();
    }
    return static_cast<int>(found.size());
}

std::size_t TweenSystem::activeCount() const {
    const auto isActive = [](const auto& tween) { return tween->active(); };
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), isActive) +
                                    std::count_if(added_.begin(), added_.end(), isActive));
}

bool TweenSystem::moving() const {
    const auto inSight = [](const auto& tween) { return tween->movesInSight(); };
    return std::any_of(running_.begin(), running_.end(), inSight) || std::any_of(added_.begin(), added_.end(), inSight);
}

TweenSystem& InstallTweens(Engine& engine) {
    if (auto* existing = engine.GetSystem<TweenSystem>()) return *existing;
    auto system = std::make_unique<TweenSystem>(engine);
    // Taken before the pointer is moved away; the object itself stays at the same address.
    TweenSystem& installed = *system;
    engine.AddSystem(std::move(system));
    return installed;
}

TweenSystem& Tweens() { return InstallTweens(Engine::Current()); }

}  // namespace engine
