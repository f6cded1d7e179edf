/*
 * Reveals the pieces of a Poly picture as progress grows and carries each picture's zoom and turn
 * on and off the turntable. Awake gathers the pieces; enabling applies the remembered values,
 * allows saving after a delay and starts the reveal task of a Poly picture; disabling stops that
 * task and saves. The turntable is reached through one shared instance, so a picture must put its
 * values on when it is enabled and read them back when it is disabled. Pausing, losing focus and
 * quitting save as well.
 */
#include "gallery/gun_party_prefab.hpp"

#include <string>

#include "core/saves/checked_prefs.hpp"
#include "gallery/lim_rotate.hpp"
#include "gallery/picture_hooks.hpp"
#include "gallery/pinch_zoom.hpp"
#include "gallery/random_rotation.hpp"
#include "platform/anim/animation.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

constexpr float kFlyInDistance = 10;
constexpr float kFlyInSeconds = 1;
constexpr double kSaveDelaySeconds = 0.5;

// The root first, then its active descendants depth first.
void CollectActive(engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& out) {
    // An inactive object cuts off its whole branch. Since a piece's place in the list sets its
    // threshold, switching one off in the authored picture shifts the thresholds of the others.
    if (!object.activeInHierarchy()) return;
    out.emplace_back(&object);
    for (const auto& child : object.children()) CollectActive(*child, out);
}

void HideWhenIdle(const engine::Ref<engine::Animation>& tool) {
    if (tool && !tool->isPlaying() && tool->gameObject()->activeSelf()) tool->gameObject()->SetActive(false);
}

engine::TimedTask AllowSavingAfterDelay(engine::Ref<GunPartyPrefab> picture) {
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(kSaveDelaySeconds);
    // The picture may be destroyed during the delay, since the task can run on another host.
    if (picture) picture->_canSave = true;
}

}  // namespace

float GunPartyPrefab::CurrentProgress() {
    return gallery::PictureHooks::CurrentLevelPercent() * 0.01f;
}

bool GunPartyPrefab::NeedShowPoly(std::size_t index) const {
    // Without pieces only index 0 belongs on screen, and the division below never meets a zero
    // size.
    if (polyParts_.empty()) return index == 0;
    // With 4 pieces the thresholds are 0, 0.25, 0.5 and 0.75, so the last piece appears before the
    // level is complete.
    return CurrentProgress() >= static_cast<float>(index) / static_cast<float>(polyParts_.size());
}

void GunPartyPrefab::MovePolyPart(engine::GameObject& part) {
    // A fly-in still under way ends in place first, so its place is the one taken.
    engine::tween::Kill(part, true);
    auto& place = part.transform();
    // The resting place has to be read before the piece is moved out, because both tweens end on
    // it.
    const engine::Vec3 position = place.localPosition();
    const engine::Vec3 euler = place.localEulerAngles();
    const auto* renderer = part.GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->vertices.empty()) {
        engine::Log::Warning("Picture " + nameGun + ": the piece \"" + part.name() +
                             "\" has no mesh to fly in with; shown in place");
        part.SetActive(true);
        return;
    }
    // The offset is in the parent's space: a piece at (2, 0, 0) whose first normal is (0, 0, 1)
    // starts at (2, 0, 10).
    place.SetLocalPosition(position + renderer->mesh->vertices.front().normal * kFlyInDistance);
    place.SetLocalRotation(gallery::RandomRotation() * gallery::RandomRotation());
    engine::tween::LocalMove(place, position, kFlyInSeconds);
    engine::tween::LocalRotate(place, euler, kFlyInSeconds);
    part.SetActive(true);
}

void GunPartyPrefab::Save() {
    const LimRotate* turntable = LimRotate::Instance.get();
    // Both variables stay empty until RestoreTurntable has found a turntable, so a picture that
    // was never bound writes nothing.
    if (!_canSave || !turntable || !_startZoom || !_startRotation) return;
    _startRotation->Value(turntable->GestureDeltaYRotation);
    _startRotation->Save();
    _startZoom->Value(turntable->transform().localScale().x);
    _startZoom->Save();
}

void GunPartyPrefab::Awake() {
    if (MyType == ArtType::Poly && _polyRoot) {
        polyParts_.clear();
        // Has to happen before the reveal hides pieces, because CollectActive leaves inactive ones
        // out.
        CollectActive(*_polyRoot, polyParts_);
    }
}

void GunPartyPrefab::OnEnable() {
    RestoreTurntable();
    if (!_canSave) AllowSavingSoon();
    if (MyType == ArtType::Poly) reveal_ = StartTask(RevealPoly());
}

void GunPartyPrefab::RestoreTurntable() {
    LimRotate* turntable = LimRotate::Instance.get();
    if (!turntable) {
        engine::Log::Error("Picture " + nameGun + ": no turntable to restore its zoom and turn on");
        return;
    }
    auto& place = turntable->transform();
    // The turntable's present zoom and turn serve as the fallbacks for this picture's own keys, so
    // they are read before anything is applied.
    const float zoom = place.localScale().x;
    const float turn = turntable->GestureDeltaYRotation;
    _startZoom.emplace(nameGun + "_zoom", zoom);
    _startRotation.emplace(nameGun + "_rotation", turn);
    _startZoom->Value(core::CheckedFloat(_startZoom->myKey, _startZoom->Value(), zoom));
    _startRotation->Value(core::CheckedFloat(_startRotation->myKey, _startRotation->Value(), turn));
    place.SetLocalScale(engine::Vec3(1) * _startZoom->Value());
    turntable->GestureDeltaYRotation = _startRotation->Value();
    if (auto* pinch = turntable->GetComponent<gallery::PinchZoom>()) pinch->FitContent(boardSize);
}

// On the task host (the UI controller), so the delay runs on while this picture is switched away.
void GunPartyPrefab::AllowSavingSoon() {
    if (engine::Component* host = gallery::PictureHooks::TaskHost()) {
        host->StartTask(AllowSavingAfterDelay(this));
    } else {
        StartTask(AllowSavingAfterDelay(this));
    }
}

engine::TimedTask GunPartyPrefab::RevealPoly() {
    float lastProgress = CurrentProgress();
    ShowEarnedPartsInPlace();
    for (;;) {
        // The captured variable lives in the coroutine's frame, so the reference stays valid
        // across the waits. A fall in progress also ends the wait.
        co_await engine::WaitUntil([&lastProgress] { return CurrentProgress() != lastProgress; });
        FlyInEarnedParts();
        lastProgress = CurrentProgress();
        co_await engine::NextFrame();
    }
}

void GunPartyPrefab::ShowEarnedPartsInPlace() {
    for (std::size_t i = 0; i < polyParts_.size(); ++i) {
        // This sets the state both ways, so it is here that pieces beyond the present progress are
        // hidden, and earned ones appear without a flight.
        if (polyParts_[i]) polyParts_[i]->SetActive(NeedShowPoly(i));
    }
}

// Pieces that should now be hidden stay until the picture is enabled again.
void GunPartyPrefab::FlyInEarnedParts() {
    for (std::size_t i = 0; i < polyParts_.size(); ++i) {
        engine::GameObject* part = polyParts_[i].get();
        // MovePolyPart activates the piece as its flight begins, so this test keeps one that is
        // shown or still flying from starting again.
        if (part && NeedShowPoly(i) && !part->activeSelf()) MovePolyPart(*part);
    }
}

void GunPartyPrefab::OnDisable() {
    // Each enabling of a Poly picture starts a new reveal, so the old one must end here or two
    // would run side by side.
    StopTask(reveal_);
    reveal_ = {};
    Save();
}

void GunPartyPrefab::Update() {
    // A tool is hidden by polling: the first update that finds its clip no longer playing switches
    // it off.
    HideWhenIdle(brush);
    HideWhenIdle(pencil);
}

void GunPartyPrefab::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void GunPartyPrefab::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}

void GunPartyPrefab::OnApplicationQuit() { Save(); }

void GunPartyPrefab::RemapReferences(const engine::CloneContext& context) {
    context.Remap(brush);
    context.Remap(pencil);
    context.Remap(onlyArt);
    context.Remap(_polyRoot);
    // List entries are remapped one by one, so a new reference field, here or in GunPartyInPrefab,
    // needs its own line in this method.
    for (auto& part : polyParts_) context.Remap(part);
    for (auto& entry : gunAll_3D_Party) {
        context.Remap(entry.meshRendererParty);
        context.Remap(entry.selfUiPartyContainer);
        context.Remap(entry.selfRectTransform);
    }
}
