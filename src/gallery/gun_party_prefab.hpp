#pragma once
// The picture of one level. It carries the slot entries the level assembly
// turns into producer slots, the painting tools, and the visible painting:
// an Art picture shows one mesh per slot that its slot dissolves into view;
// a Poly picture flies its polygon pieces in as the level's progress passes
// each piece's threshold. It also restores and remembers, per picture, the
// zoom and turn the player gave it on the turntable.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/saves/variables.hpp"
#include "gallery/gun_party_in_prefab.hpp"
#include "gallery/pictures/picture_data.hpp"
#include "platform/component.hpp"
#include "platform/ui/sprite.hpp"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

using ArtType = gallery::ArtType;

class GunPartyPrefab : public engine::Behaviour<GunPartyPrefab> {
public:
    using ClipList = std::vector<std::shared_ptr<const engine::AnimationClip>>;

    ArtType MyType = ArtType::Art;
    // Display name and the stem of the picture's saved keys.
    std::string nameGun;
    // The picture with its frame, in world units at zoom 1; the zoom keeps it within its area.
    engine::Vec2 boardSize{0};
    engine::SpritePtr iconGun;
    // Slot index = position in this list.
    std::vector<GunPartyInPrefab> gunAll_3D_Party;
    // Shown while they play an upgrade's clip; either may be missing.
    engine::Ref<engine::Animation> brush;
    engine::Ref<engine::Animation> pencil;
    // Entry k is what a tool plays for an upgrade of slot k.
    ClipList allAnimClips;
    ClipList allLineAnimClips;
    ClipList allToneAndColorAnimClips;
    // The painting alone (copied into the gallery room for Art pictures).
    engine::Ref<engine::GameObject> onlyArt;
    // Root of the polygon pieces of a Poly picture.
    engine::Ref<engine::GameObject> _polyRoot;

    // The remembered turntable zoom and turn; bound when the picture is enabled.
    std::optional<Kestrix::Saves::Variables::sfloat> _startZoom;
    std::optional<Kestrix::Saves::Variables::sfloat> _startRotation;
    // Set once, a frame plus half a second after the first enable, so a quick
    // switch through a picture cannot overwrite what it remembered.
    bool _canSave = false;

    // The current level's progress in 0..1, whichever picture asks.
    static float CurrentProgress();
    // Whether Poly piece i (0 is the root) belongs on screen at the current progress.
    bool NeedShowPoly(std::size_t index) const;
    // Flies a piece in from 10 units out along its first normal, turning into place over 1 s.
    void MovePolyPart(engine::GameObject& part);
    // Stores the turntable's zoom and turn as this picture's, once saving is allowed.
    void Save();

    // The root of _polyRoot first, then its active descendants depth first, as found at creation.
    const std::vector<engine::Ref<engine::GameObject>>& PolyParts() const { return polyParts_; }
    void SetPolyParts(std::vector<engine::Ref<engine::GameObject>> parts) { polyParts_ = std::move(parts); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void RemapReferences(const engine::CloneContext& context) override;

private:
    void RestoreTurntable();
    void AllowSavingSoon();
    engine::TimedTask RevealPoly();
    void ShowEarnedPartsInPlace();
    void FlyInEarnedParts();

    std::vector<engine::Ref<engine::GameObject>> polyParts_;
    engine::TaskHandle reveal_;
};
