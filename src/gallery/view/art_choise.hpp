#pragma once
// One frame on the gallery wall. It shows its picture as far as it is
// painted, a lock while the picture cannot be opened, coins rising faster the
// further the picture is painted, a glow once it is completed (and a gold
// frame on the secret picture), and a progress bar while it is unfinished.
// A frame with a negative id is a placeholder: it only answers taps.
//
//   frame            ArtChoise
//     0 Lock         the lock icon
//     1 Effects      0: coins (particles), 1: glow
//     2 ...          anything (the wall anchor, the bar with its Art_Progress)
//     3 GoldFrame    (the secret picture's frame only)
// The collider that taps hit is on an object tagged "art" inside the frame.

#include <cstdint>
#include <optional>

#include "platform/component.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class Art_Progress;

class ArtChoise : public engine::Behaviour<ArtChoise> {
public:
    static constexpr float kSlowestCoins = 2;
    static constexpr float kFastestCoins = 10;

    std::int32_t idArt = 0;
    engine::Ref<engine::GameObject> _lockedIcon;
    engine::Ref<engine::ParticleSystem> _coinsEffect;
    engine::Ref<engine::GameObject> _glowEffect;
    engine::Ref<Art_Progress> _progress;
    engine::Ref<engine::GameObject> _goldFrame;
    // The picture in the frame (the wall anchor its copy hangs under).
    engine::Ref<engine::GameObject> _myRenderer;

    void Redraw();
    // The coins' rate and the bar follow the picture's completion.
    void ChangeCoinsCount();

    void Start() override;
    void OnDestroy() override;

private:
    void FindParts();
    std::optional<int> subscription_;
};
