/*
 * Runs the gallery room: opening and closing it, moving its camera between picture pivots, and
 * turning a tap on a frame into a choice. Everything hangs on the static galleryIsOpen: while it
 * is false, Update holds the camera at the centre pivot, and while it is true, Update handles the
 * pointer and glides the camera to _targetPivotPoint. A task started in Start keeps
 * _currentScrollId on the pivot nearest the camera, and a release makes that pivot the next
 * target. A tapped frame is opened through the wallet and the gallery hooks, or brings up the
 * window that fits its state.
 */
#include "gallery/view/choise_art.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/economy/wallet.hpp"
#include "core/hooks/tutorial_steps.hpp"
#include "gallery/catalogue/gallery_hooks.hpp"
#include "gallery/catalogue/picture_titles.hpp"
#include "gallery/catalogue/picture_unlocks.hpp"
#include "gallery/catalogue/unlock_requirements.hpp"
#include "gallery/view/art_choise.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/camera.hpp"
#include "platform/scene3d/physics.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rich_label.hpp"
#include "platform/ui/window_stack.hpp"
#include "text/localization/localization_controller.hpp"

engine::Event<> ChoiseArt::OnOpenStatusChanged;
engine::Ref<ChoiseArt> ChoiseArt::Instance;

namespace {

constexpr float kCurrentDotScale = 1.2f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowByScale(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) engine::SetShownByScale(*object, shown);
}

engine::Vec2 PointerPosition() {
    const engine::Input& input = engine::GetInput();
    return input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
}

// A finger lifted over a window or button belongs to that widget, not to the frame behind it.
bool PointerOverUi(engine::Vec2 pointer) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && !events->RaycastAll(pointer).empty();
}

}  // namespace

// Statics outlive the component, so the flag, the listeners and the instance have to be cleared by
// hand.
void ChoiseArt::ResetStatics() {
    galleryIsOpen = false;
    OnOpenStatusChanged.Clear();
    Instance = nullptr;
}

void ChoiseArt::Awake() {
    Instance = this;
    // The camera follows the flag from the first frame, so it stays off until the gallery opens.
    if (_cameraGun) _cameraGun->SetEnabled(galleryIsOpen);
}

void ChoiseArt::Start() { StartTask(DotsRow()); }

void ChoiseArt::OnDestroy() {
    // A newer instance may have taken the slot in its own Awake; its entry must survive this one's
    // end.
    if (Instance.get() == this) Instance = nullptr;
}

// Null for a negative id, an id past the list and an empty slot alike, so callers need a single
// check.
engine::GameObject* ChoiseArt::PivotOf(std::int32_t picture) const {
    if (picture < 0 || static_cast<std::size_t>(picture) >= allPivotForCam.size()) return nullptr;
    return allPivotForCam[static_cast<std::size_t>(picture)].get();
}

void ChoiseArt::PlaceCamera(const engine::GameObject& pivot) {
    if (!_cameraGun) return;
    engine::Transform& camera = _cameraGun->transform();
    camera.SetPosition(pivot.transform().position());
    camera.SetRotation(pivot.transform().rotation());
}

void ChoiseArt::ShowGalleryPanels(bool shown) {
    Show(_sliderObject, shown);
    Show(_upgradesPanel, shown);
    Show(_backButton, shown);
}

void ChoiseArt::OpenGallery() {
    // Set before the event at the end, so listeners that read the flag already see the new state.
    galleryIsOpen = true;
    ActiveLamps(true);
    for (const auto& object : forNeedCloseCanvas) Show(object, false);
    if (_cameraGun) _cameraGun->SetEnabled(true);
    const std::int32_t current = core::Wallet::IdCurGunSelect();
    ClickOnScroll(current);
    // ClickOnScroll only sets the target; placing the camera there as well makes the gallery open
    // at the current picture instead of gliding to it.
    if (engine::GameObject* pivot = PivotOf(current)) PlaceCamera(*pivot);
    ShowGalleryPanels(true);
    AdvanceTutorial();
    OnOpenStatusChanged.Invoke();
}

void ChoiseArt::AdvanceTutorial() {
    using core::TutorialSteps;
    if (engine::PrefsStore::GetInt("GalleryTutorShowed", 0) == 1) {
        TutorialSteps::SetNeedShowTutorial(false);
        TutorialSteps::HideHand();
    }
    if (TutorialSteps::CurStepTutor() == kOpenGalleryStep && TutorialSteps::HandShowing()) {
        TutorialSteps::SetStep(kOpenGalleryStep + 1);
        TutorialSteps::HideHand();
        TutorialSteps::NextStepTutur();
    }
    // The step is read again here, since the block above may just have moved it on.
    if (TutorialSteps::CurStepTutor() == kLastStep && TutorialSteps::HandShowing()) {
        TutorialSteps::SetStep(TutorialSteps::kNoStep);
        TutorialSteps::SetTutorialShowed(kLastStep);
        TutorialSteps::HideHand();
    }
}

void ChoiseArt::CloseGallery() {
    // Ends the inner loop of DotsRow and sends Update back to holding the camera at the centre
    // pivot.
    galleryIsOpen = false;
    ActiveLamps(false);
    for (const auto& object : forNeedCloseCanvas) Show(object, true);
    if (_cameraGun) _cameraGun->SetEnabled(false);
    ShowGalleryPanels(false);
    OnOpenStatusChanged.Invoke();
}

void ChoiseArt::ClickOnScroll(std::int32_t picture) {
    if (engine::GameObject* pivot = PivotOf(picture)) {
        // Without a pivot the previous target stays, so Glide still has somewhere to go.
        _targetPivotPoint = pivot;
    } else {
        engine::Log::Error("The gallery has no camera pivot for picture " + std::to_string(picture));
    }
}

void ChoiseArt::BuyGun(std::int32_t /*crystals*/) {
    // Acts on the frame tapped last, as SelectArt recorded it; the amount passed in plays no part.
    if (curSelectedArt != SECRET_PICTURE_ID) ForceUnlockPicture(curSelectedArt);
}

// Checks no requirements itself. The unlock is written and saved first, then the picture becomes
// the current one and the gallery closes.
void ChoiseArt::ForceUnlockPicture(std::int32_t picture) {
    engine::PrefsStore::SetInt(gallery::UnlockKey(picture), 1);
    engine::PrefsStore::Save();
    core::Wallet::SetIdCurGunSelect(picture);
    gallery::GalleryHooks::ChoiseGun();
    gallery::GalleryHooks::OpenChoiseGunPanel(false);
    CloseUnlockWindow();
    CloseGallery();
}

void ChoiseArt::OpenUnlockWindow() { ShowByScale(unlockWindow, true); }

void ChoiseArt::CloseUnlockWindow() { ShowByScale(unlockWindow, false); }

void ChoiseArt::OpenSecretItetmWindow() { Show(_secretItemWindow, true); }

void ChoiseArt::RefreshInfo(std::int32_t picture) {
    if (nameArt) nameArt->SetText(gallery::PictureTitle(picture));
    if (price) price->SetText(LocalizationController::Translate("open"));
    const gallery::UnlockRequirements needs = gallery::RequirementsOf(picture);
    if (_needToUnlockLabel) _needToUnlockLabel->SetText(needs.text);
    // The two buttons share one condition, so exactly one of them is switched on.
    Show(_unlockButton, needs.allMet());
    Show(_unlockLockedButton, !needs.allMet());
}

void ChoiseArt::ActiveLamps(bool on) {
    for (const auto& lamp : GalleryLamps) Show(lamp, on);
}

void ChoiseArt::SelectArt(const ArtChoise& frame) {
    // Recorded before any branch, because BuyGun later needs to know which picture the unlock
    // window was about.
    curSelectedArt = frame.idArt;
    if (frame.idArt < 0) {
        Show(ArtSoonWindow, true);
    } else if (gallery::IsSelectable(frame.idArt)) {
        core::Wallet::SetIdCurGunSelect(frame.idArt);
        gallery::GalleryHooks::ChoiseGun();
        gallery::GalleryHooks::OpenChoiseGunPanel(false);
        CloseGallery();
    } else if (frame.idArt == SECRET_PICTURE_ID) {
        OpenSecretItetmWindow();
    } else {
        OpenUnlockWindow();
        RefreshInfo(frame.idArt);
    }
}

void ChoiseArt::Update() {
    if (!galleryIsOpen) {
        if (centerPivotForCam) PlaceCamera(*centerPivotForCam);
        return;
    }
    const engine::Input& input = engine::GetInput();
    if (input.GetMouseButtonDown(0)) _startMousePoint = PointerPosition();
    if (input.GetMouseButtonUp(0)) {
        OnRelease(PointerPosition());
        return;
    }
    // Gliding during a press would pull the camera back to the old target under the user's finger.
    if (input.GetMouseButton(0)) return;
    Glide();
}

void ChoiseArt::OnRelease(engine::Vec2 pointer) {
    // Press and release are both read through PointerPosition, so their distance compares like
    // with like; a longer movement counts as a drag and selects nothing.
    if (_cameraGun && glm::length(pointer - _startMousePoint) < kTapPixels && !PointerOverUi(pointer)) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(_cameraGun->ScreenPointToRay(pointer), hit) && hit.gameObject &&
            hit.gameObject->CompareTag("art")) {
            if (const auto* frame = hit.gameObject->GetComponentInParent<ArtChoise>()) SelectArt(*frame);
        }
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    // Settles the camera on the nearest pivot after a drag. While a UI object is selected, the
    // target is left as it is.
    if (!events || !events->currentSelectedGameObject()) ClickOnScroll(_currentScrollId);
}

void ChoiseArt::Glide() {
    if (!_cameraGun || !_targetPivotPoint) return;
    engine::Transform& camera = _cameraGun->transform();
    const engine::Transform& target = _targetPivotPoint->transform();
    // Each frame covers a share t of the remaining way: with t at 0.25, a gap of 4 shrinks to 3,
    // then 2.25. The cap keeps a long frame from overshooting the target.
    const float t = std::min(engine::Time::deltaTime() * kGlideRate, 1.0f);
    camera.SetPosition(engine::Lerp(camera.position(), target.position(), t));
    camera.SetRotation(engine::Slerp(camera.rotation(), target.rotation(), t));
}

engine::TimedTask ChoiseArt::DotsRow() {
    while (true) {
        co_await engine::WaitUntil([] { return galleryIsOpen; });
        while (galleryIsOpen) {
            MarkNearestPivot();
            // Hands control back once per frame; without it the loop would never let the flag
            // change.
            co_await engine::NextFrame();
        }
    }
}

void ChoiseArt::MarkNearestPivot() {
    if (!_cameraGun) return;
    const engine::Vec3 camera = _cameraGun->transform().position();
    auto distanceTo = [&](std::int32_t i) -> float {
        const engine::GameObject* pivot = PivotOf(i);
        // A missing pivot counts as infinitely far, so it never wins and a real one always beats
        // it.
        return pivot ? glm::length(camera - pivot->transform().position()) : std::numeric_limits<float>::infinity();
    };
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(allPivotForCam.size()); ++i) {
        // Strictly nearer, so a tie keeps the earlier choice. With distances 5, 2, 2 and current
        // 0, picture 1 wins and picture 2 does not replace it.
        if (distanceTo(i) < distanceTo(_currentScrollId)) _currentScrollId = i;
    }
    for (std::size_t i = 0; i < _sliderPoints.size(); ++i) {
        engine::Image* dot = _sliderPoints[i].get();
        if (!dot) continue;
        // Dots match pictures by index; every dot is rewritten each time, which also resets the
        // one that was current before.
        const bool current = static_cast<std::int32_t>(i) == _currentScrollId;
        dot->SetColor(current ? engine::Color::White() : _inactivePointColor);
        dot->transform().SetLocalScale(engine::Vec3(current ? kCurrentDotScale : 1.0f));
    }
}
