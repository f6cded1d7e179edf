/*
 * Plays one clip at a time on a game object. Both Play overloads choose a clip and pass it to
 * Begin, which restarts the clock; the animation system then calls Evaluate to advance the clock,
 * wrap it to clip time and pose the object through the bindings. The running clip has its own
 * pointer, so replacing a list entry or the default clip does not disturb it.
 */
#include "platform/anim/animation.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> added) {
    if (!added) return;
    // Copied first: the call below moves the pointer, so reading the name through it there could
    // meet a null.
    const std::string name = added->name;
    AddClip(std::move(added), name);
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added, const std::string& name) {
    if (!added) return;
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const auto& entry) { return entry.first == name; });
    if (it != clips_.end()) {
        it->second = std::move(added);
    } else {
        clips_.emplace_back(name, std::move(added));
    }
}

std::shared_ptr<const AnimationClip> Animation::GetClip(const std::string& name) const {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const auto& entry) { return entry.first == name; });
    return it == clips_.end() ? nullptr : it->second;
}

bool Animation::Play() {
    if (!clip) {
        const std::string owner = gameObject() ? gameObject()->name() : std::string();
        warnings_.Warn("default", "Animation on \"" + owner + "\": no default clip to play");
        return false;
    }
    return Begin(clip, clip->name);
}

bool Animation::Play(const std::string& name) {
    auto found = GetClip(name);
    // The default clip answers to its own name without being listed, but a listed clip of that
    // name wins.
    if (!found && clip && clip->name == name) found = clip;
    if (!found) {
        const std::string owner = gameObject() ? gameObject()->name() : std::string();
        warnings_.Warn("clip:" + name, "Animation on \"" + owner + "\": no clip \"" + name + "\"");
        return false;
    }
    return Begin(std::move(found), name);
}

bool Animation::Begin(std::shared_ptr<const AnimationClip> played, const std::string& name) {
    current_ = std::move(played);
    playingName_ = name;
    time_ = 0;
    playing_ = true;
    return true;
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::OnEnable() {
    // The base registers the player with the animation system; without it Evaluate would not be
    // called.
    AnimatedBehaviour::OnEnable();
    if (playAutomatically && clip) Play();
}

void Animation::Evaluate(float deltaSeconds) {
    if (!playing_ || !current_) return;
    time_ += deltaSeconds;
    // Judged on the unwrapped time, while playing_ is cleared after sampling, so the end is still
    // posed: a 1 s clip at 0.95 stepped by 0.1 reaches 1.05, is sampled at 1 and then stops.
    const bool ended = current_->wrapMode == WrapMode::Once && time_ >= current_->length();
    bindings_.Sample(*gameObject(), current_, current_->WrapTime(time_));
    if (ended) playing_ = false;
    // Looping time is kept within a cycle so it keeps its precision over long runs.
    const float span = current_->length();
    if (span > 0 && current_->wrapMode == WrapMode::Loop) time_ = std::fmod(time_, span);
    // A cycle runs there and back, so it is twice the length; folding at one span would lose the
    // way back.
    if (span > 0 && current_->wrapMode == WrapMode::PingPong) time_ = std::fmod(time_, 2 * span);
}

}  // namespace engine
