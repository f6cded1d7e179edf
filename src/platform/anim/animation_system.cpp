/*
 * Keeps the list of animation players and moves them on after the engine's updates. Enabling a
 * player installs the system if the engine has none yet and adds the player; disabling empties its
 * entry without shortening the list. The pass walks the list by index and closes the gaps at its
 * end, so players may come and go while it runs.
 */
#include "platform/anim/animation_system.hpp"

#include <algorithm>

namespace engine {

void AnimatedBehaviour::OnEnable() { InstallAnimation(Engine::Current()).Register(this); }

void AnimatedBehaviour::OnDisable() {
    if (!Engine::HasCurrent()) return;
    if (auto* system = Engine::Current().GetSystem<AnimationSystem>()) system->Unregister(this);
}

void AnimationSystem::AfterUpdate() {
    const TimeState& time = engine_.time();
    // Players enabled during the pass join at the end and first move next frame;
    // players disabled during it leave a hole that is skipped.
    const std::size_t count = players_.size();
    // A player disabled and enabled again before its turn joins at the end: with five entries it
    // lands at index 5, past count, and waits a frame.
    for (std::size_t i = 0; i < count; ++i) {
        if (AnimatedBehaviour* player = players_[i].get()) {
            player->Evaluate(player->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
        }
    }
    std::erase_if(players_, [](const auto& p) { return !p; });
}

void AnimationSystem::Register(AnimatedBehaviour* player) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.emplace_back(player);
}

void AnimationSystem::Unregister(AnimatedBehaviour* player) {
    auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) return;
    // Erasing here would shift later players down, and a running pass would skip one.
    it->Reset();
}

bool AnimationSystem::moving() const {
    return std::any_of(players_.begin(), players_.end(), [](const auto& player) {
        return player && player->animating() && player->gameObject()->inSight();
    });
}

std::size_t AnimationSystem::playerCount() const {
    const auto alive = [](const auto& player) { return bool(player); };
    return static_cast<std::size_t>(std::count_if(players_.begin(), players_.end(), alive));
}

AnimationSystem& InstallAnimation(Engine& engine) {
    if (auto* existing = engine.GetSystem<AnimationSystem>()) return *existing;
    auto system = std::make_unique<AnimationSystem>(engine);
    // Taken before the move, which leaves system empty.
    AnimationSystem& installed = *system;
    engine.AddSystem(std::move(system));
    return installed;
}

}  // namespace engine
