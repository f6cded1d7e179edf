#pragma once
// A simple clip player: a list of named clips of which one plays at a time,
// by the clip's wrap mode. A Once clip poses its last frame, then stops.
//
//   tool->clip = clips[slot];
//   tool->Play();
//   ... tool->isPlaying() turns false when the clip has ended.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animation_system.hpp"
#include "platform/anim/clip_binding.hpp"
#include "platform/anim/once_warnings.hpp"

namespace engine {

class Animation : public Behaviour<Animation, AnimatedBehaviour> {
public:
    // The clip Play() plays; it need not be in the list.
    std::shared_ptr<const AnimationClip> clip;
    // Plays the default clip whenever the component is enabled.
    bool playAutomatically = true;

    // Adds a clip under its own name, or under the given one (replacing a clip of that name).
    void AddClip(std::shared_ptr<const AnimationClip> added);
    void AddClip(std::shared_ptr<const AnimationClip> added, const std::string& name);
    std::shared_ptr<const AnimationClip> GetClip(const std::string& name) const;

    // Plays the default clip from its start; false when there is none.
    bool Play();
    // Plays the named clip from its start; an unknown name is reported once and ignored.
    bool Play(const std::string& name);
    void Stop();
    // Back to the start of the playing clip.
    void Rewind() { time_ = 0; }

    bool isPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && playingName_ == name; }
    // Seconds into the playing clip (within the cycle for looping clips).
    float time() const { return time_; }

    void OnEnable() override;
    void Evaluate(float deltaSeconds) override;
    bool animating() const override { return playing_; }

private:
    bool Begin(std::shared_ptr<const AnimationClip> played, const std::string& name);

    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips_;
    std::shared_ptr<const AnimationClip> current_;
    std::string playingName_;
    float time_ = 0;
    bool playing_ = false;
    ClipBindings bindings_;
    OnceWarnings warnings_;
};

}  // namespace engine
