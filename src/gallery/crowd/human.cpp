/*
 * Runs one visitor's tour as a single task, Visit, which walks to each route point with WalkStep
 * and plays out a stop at each picture. Update runs beside it every frame and refreshes the two
 * values the walk depends on: the pace and whether the visitor ahead is too close. The pace is a
 * fraction taken from the Speed level, and it shortens turns and poses as well as quickening the
 * steps. The visit ends by leaving the crowd's list and destroying the visitor's object.
 */
#include "gallery/crowd/human.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/economy/wallet.hpp"
#include "gallery/catalogue/crowd_random.hpp"
#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/catalogue/picture_unlocks.hpp"
#include "gallery/crowd/crowd_controller.hpp"
#include "gallery/crowd/crowd_path_point.hpp"
#include "gallery/view/choise_art.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/particle_system.hpp"
#include "platform/tween/tweens.hpp"

namespace {

// Indexed by the value of AnimationType, so both must keep the same order.
constexpr std::array<const char*, 6> kTriggers = {"Walk", "Idle_0", "Idle_1", "Selfie", "Photo", "Like"};
// Where a paying visitor's coin starts, from the visitor.
constexpr engine::Vec3 kCoinOffset{10, 10, 0};
constexpr engine::Vec3 kFacePicture{0, 180, 0};
constexpr engine::Vec3 kFaceRoom{0, 0, 0};
// The longest piece of a frame walked in one go (a frame at 30 fps).
constexpr float kLongestWalkSlice = 1.0f / 30;

float Lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Waits for a turn of the visitor to end (or for the visitor to go, which ends the task too).
engine::TaskWait Turning(engine::Transform& body, engine::Vec3 toEuler, float seconds) {
    // The lambda keeps its own copy of the tween handle, since the wait outlives this function.
    engine::Tween turn = engine::tween::Rotate(body, toEuler, seconds);
    return engine::WaitWhile([turn] { return turn.IsActive(); });
}

}  // namespace

const char* Human::TriggerName(AnimationType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kTriggers.size() ? kTriggers[index] : "";
}

// Level 1 pays 20, level 2 about 65 (2^1.7 is roughly 3.25).
float Human::TicketPrice(std::int32_t ticketsLevel) {
    return std::pow(static_cast<float>(ticketsLevel), 1.7f) * 20.0f;
}

float Human::Speed() {
    return CrowdController::Instance ? CrowdController::Instance->GetUpgrade(CrowdController::UpgradeType::Speed) : 0;
}

// Picture 0 is never skipped, as it needs no unlocking; for any other picture a missing key reads
// 0 and the point is passed by.
bool Human::Skips(const Crowd_PathPoint& point) {
    return point.MyType() == Crowd_PathPoint::PointType::Art && point.ArtId != 0 &&
           engine::PrefsStore::GetInt(gallery::UnlockKey(point.ArtId), 0) == 0;
}

Human* Human::Launch(Human* previous) {
    _prevHuman = previous;
    // Read here too, so the visit has a pace before the first Update.
    speed_ = Speed();
    StartTask(Visit());
    return this;
}

float Human::Lerp01BySpeed(float slow, float fast) const { return Lerp01(slow, fast, speed_); }

void Human::Update() {
    // Read again each frame, so an upgrade bought now also quickens visitors already in the room.
    speed_ = Speed();
    // False for a visitor with nobody ahead, and again once the one ahead has been destroyed, so
    // the queue cannot stall on a visitor that left.
    _otherHumanInZone =
        _prevHuman && glm::length(_prevHuman->transform().position() - transform().position()) < kQueueDistance;
    if (_myAnimator) _myAnimator->speed = Lerp01BySpeed(1, 2);
}

// Visitors are clones of a template, so a new reference to one of the template's own objects or
// components belongs in this list too.
void Human::RemapReferences(const engine::CloneContext& context) {
    for (auto& flash : _flashEffect) context.Remap(flash);
    context.Remap(_cameraObject);
    context.Remap(_phoneObject);
    context.Remap(_myAnimator);
    context.Remap(_prevHuman);
}

void Human::PlayAnimation(AnimationType type) {
    if (!_myAnimator) return;
    // Asked again while already there (or on its way), resetting and setting
    // the triggers would leave the animator as it is.
    const char* name = TriggerName(type);
    if (lastPlayed_ == type && (_myAnimator->GetTrigger(name) || _myAnimator->IsInState(name))) return;
    // Every trigger is cleared first, so an earlier request the animator has not used yet cannot
    // fire after this one.
    for (const char* trigger : kTriggers) _myAnimator->ResetTrigger(trigger);
    _myAnimator->SetTrigger(name);
    lastPlayed_ = type;
}

void Human::ShowFlashEffect() {
    for (const auto& flash : _flashEffect) {
        if (flash) flash->Play();
    }
}

void Human::AddMoney() {
    const std::int32_t tickets = CrowdController::Instance ? CrowdController::Instance->Upgrades.Tickets() : 1;
    // Paid before the check below, so tickets earn money while the gallery is closed; only the
    // flying coin needs the room on screen.
    core::Wallet::AddMoney(static_cast<double>(TicketPrice(tickets)));
    if (!ChoiseArt::galleryIsOpen || !ChoiseArt::Instance || !ChoiseArt::Instance->_cameraGun) return;
    const engine::Camera& camera = *ChoiseArt::Instance->_cameraGun;
    engine::Vec3 point = camera.WorldToScreenPoint(transform().position() + kCoinOffset);
    // A coin that starts off the screen would never be seen on its way to the counter.
    const engine::ViewRect screen = camera.pixelRect();
    point.x = std::clamp(point.x, screen.x, screen.x + screen.width);
    point.y = std::clamp(point.y, screen.y, screen.y + screen.height);
    gallery::GalleryHooks::CreateGalleryCoin(point, 1);
}

bool Human::WalkStep(engine::Vec3 target) {
    engine::Transform& body = transform();
    const engine::Vec3 at = body.position();
    if (glm::length(target - at) <= kArrivedDistance) return true;
    // Tested after arrival, so a visitor already at its point starts its stop even with someone
    // close ahead.
    if (_otherHumanInZone) {
        PlayAnimation(AnimationType::Idle_0);
        return false;
    }
    PlayAnimation(AnimationType::Walk);
    // A long frame is walked in short slices, so the visitor takes the path it takes at the frame rate
    // instead of overshooting its point and circling round it.
    engine::Vec3 position = at;
    engine::Quat facing = body.rotation();
    // A frame of 0.1 s is walked in slices of at most 1/30 s; at Speed level 1 (4.1 units per
    // second) each full slice covers about 0.14 units. Reaching the target ends the loop early.
    for (float left = engine::Time::deltaTime(); left > 0 && glm::length(target - position) > kArrivedDistance;) {
        const float dt = std::min(left, kLongestWalkSlice);
        left -= dt;
        // The step goes along the current facing, not straight at the target, and the facing then
        // swings towards the target, so corners are walked as curves.
        position += facing * engine::Vec3(0, 0, 1) * (Lerp01BySpeed(4, 8) * dt);
        const engine::Vec3 toTarget = target - position;
        if (glm::length(toTarget) > 0) {
            facing = engine::Slerp(facing, engine::LookRotation(toTarget), std::min(Lerp01BySpeed(8, 16) * dt, 1.0f));
        }
    }
    body.SetPosition(position);
    body.SetRotation(facing);
    return false;
}

engine::TimedTask Human::Visit() {
    if (!_myAnimator) _myAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
    const CrowdController* crowd = CrowdController::Instance.get();
    const std::size_t points = crowd ? crowd->MovePoints().size() : 0;
    for (std::size_t i = 0; i < points; ++i) {
        // Looked up afresh for each point, because the controller may go while the task is
        // suspended; without it the remaining points are skipped and the visit ends.
        const Crowd_PathPoint* point = CrowdController::Instance ? CrowdController::Instance->MovePoints()[i].get() : nullptr;
        if (!point || Skips(*point)) continue;
        const engine::Vec3 at = point->transform().position();
        // The target takes the visitor's own height, so only the distance across the floor counts
        // for arrival.
        const engine::Vec3 target{at.x, transform().position().y, at.z};
        const bool art = point->MyType() == Crowd_PathPoint::PointType::Art;
        while (!WalkStep(target)) co_await engine::NextFrame();
        if (!art) continue;

        // Read once per picture, so one stop keeps its timing even if Speed is raised meanwhile.
        // At level 40 a turn takes 0.4 s and a pose 0.5 s.
        const float s = Speed();
        const float turn = Lerp01(0.8f, 0.4f, s);
        const float pose = Lerp01(1.0f, 0.5f, s);
        PlayAnimation(gallery::CrowdRandomIndex(2) == 0 ? AnimationType::Idle_0 : AnimationType::Idle_1);
        co_await Turning(transform(), kFacePicture, turn);
        AddMoney();
        // Three equally likely reactions. The photo is taken facing the picture; for the like and
        // the selfie the visitor first turns round to the room.
        switch (gallery::CrowdRandomIndex(3)) {
            case 0:
                if (_cameraObject) _cameraObject->SetActive(true);
                PlayAnimation(AnimationType::Photo);
                // The flash goes off halfway through the pose, as the clip lifts the camera.
                co_await engine::WaitForSeconds(pose);
                ShowFlashEffect();
                co_await engine::WaitForSeconds(pose);
                if (_cameraObject) _cameraObject->SetActive(false);
                break;
            case 1:
                co_await Turning(transform(), kFaceRoom, turn);
                PlayAnimation(AnimationType::Like);
                co_await engine::WaitForSeconds(pose);
                break;
            default:
                co_await Turning(transform(), kFaceRoom, turn);
                if (_phoneObject) _phoneObject->SetActive(true);
                PlayAnimation(AnimationType::Selfie);
                // A selfie lasts 1.2 poses against 2 for a photo: at level 40, 0.6 s against 1 s,
                // each with its flash at the midpoint.
                co_await engine::WaitForSeconds(0.6f * pose);
                ShowFlashEffect();
                co_await engine::WaitForSeconds(0.6f * pose);
                if (_phoneObject) _phoneObject->SetActive(false);
                break;
        }
    }
    // Leaving the list first frees the place Spawning waits for and keeps the next visitor from
    // being queued behind one that is going.
    if (CrowdController::Instance) CrowdController::Instance->Remove(*this);
    engine::Engine::Current().Destroy(gameObject());
}
