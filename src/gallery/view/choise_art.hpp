#pragma once
// The gallery: a lit 3-D room in which every picture hangs in a frame.
// Opening it hides the painting screen and puts the gallery camera before the
// current picture; the player pans along the wall (Pan), and when the finger
// is lifted the camera glides to the nearest picture, which the dots row
// marks. A tap on a frame opens its picture, or the window that says what it
// still needs (the secret picture and placeholder frames have windows of
// their own).

#include <cstdint>
#include <vector>

#include "platform/component.hpp"
#include "platform/event.hpp"
#include "platform/math.hpp"

namespace engine {
class Camera;
class GameObject;
class Image;
class Label;
class RichLabel;
}  // namespace engine
class ArtChoise;

class ChoiseArt : public engine::Behaviour<ChoiseArt> {
public:
    static constexpr std::int32_t SECRET_PICTURE_ID = 9;
    // A tap is a release within this many screen pixels of its press.
    static constexpr float kTapPixels = 20;
    static constexpr float kGlideRate = 10;
    // The tutorial's steps that opening the gallery finishes: the hint at the
    // gallery button, and the last one, shown after a picture is completed.
    static constexpr std::int32_t kOpenGalleryStep = 9;
    static constexpr std::int32_t kLastStep = 11;

    static inline bool galleryIsOpen = false;
    // Raised after the gallery opens and after it closes.
    static engine::Event<> OnOpenStatusChanged;
    static engine::Ref<ChoiseArt> Instance;
    // Back to what a fresh process holds.
    static void ResetStatics();

    // Shown only while the gallery is open.
    engine::Ref<engine::GameObject> _secretItemWindow;
    engine::Ref<engine::GameObject> _upgradesPanel;
    engine::Ref<engine::GameObject> _sliderObject;
    engine::Ref<engine::GameObject> _backButton;
    // One dot per camera pivot, in the same order.
    std::vector<engine::Ref<engine::Image>> _sliderPoints;
    engine::Color _inactivePointColor = engine::Color::FromBytes(255, 255, 255, 110);
    std::int32_t _currentScrollId = 0;
    // One camera pivot per picture, in picture order, and where the camera rests while the gallery is closed.
    std::vector<engine::Ref<engine::GameObject>> allPivotForCam;
    engine::Ref<engine::GameObject> centerPivotForCam;
    engine::Ref<engine::GameObject> _targetPivotPoint;
    engine::Ref<engine::Camera> _cameraGun;
    // The painting screen's objects hidden while the gallery is open.
    std::vector<engine::Ref<engine::GameObject>> forNeedCloseCanvas;
    // One anchor per picture on the wall.
    std::vector<engine::Ref<engine::GameObject>> allPivotForArtInRoom;
    // The room's lamps, lit only while the gallery is open, and the coming-soon window.
    std::vector<engine::Ref<engine::GameObject>> GalleryLamps;
    engine::Ref<engine::GameObject> ArtSoonWindow;
    std::int32_t curSelectedArt = 0;
    engine::Vec2 _startMousePoint{0};
    // The unlock window (shown by scale).
    engine::Ref<engine::GameObject> unlockWindow;
    engine::Ref<engine::Label> nameArt;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::RichLabel> _needToUnlockLabel;
    engine::Ref<engine::GameObject> _unlockButton;
    engine::Ref<engine::GameObject> _unlockLockedButton;

    void OpenGallery();
    void CloseGallery();
    // Targets the camera pivot of a picture.
    void ClickOnScroll(std::int32_t picture);
    // The unlock button: unlocks the last tapped picture (never the secret one this way).
    void BuyGun(std::int32_t crystals);
    // Unlocks a picture, makes it current and closes the gallery.
    void ForceUnlockPicture(std::int32_t picture);
    void OpenUnlockWindow();
    void CloseUnlockWindow();
    void OpenSecretItetmWindow();
    // Fills the unlock window for a locked picture.
    void RefreshInfo(std::int32_t picture);
    void ActiveLamps(bool on);
    // What a tap on a frame does.
    void SelectArt(const ArtChoise& frame);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::TimedTask DotsRow();
    void MarkNearestPivot();
    void OnRelease(engine::Vec2 pointer);
    void Glide();
    void PlaceCamera(const engine::GameObject& pivot);
    void ShowGalleryPanels(bool shown);
    void AdvanceTutorial();
    engine::GameObject* PivotOf(std::int32_t picture) const;
};
