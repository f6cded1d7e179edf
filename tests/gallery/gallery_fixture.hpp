#pragma once
// The whole main scene, headless, with helpers to open the gallery, find a
// frame on screen and tap or drag there.

#include <string>

#include "gallery/view/art_choise.hpp"
#include "gallery/view/choise_art.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "platform/scene3d/camera.hpp"

namespace gallery_testing {

class GalleryWorld {
public:
    GalleryWorld();

    ChoiseArt& view() const { return *ChoiseArt::Instance; }
    engine::Camera& camera() const { return *view()._cameraGun; }
    ArtChoise* Frame(int idArt);
    // Where the middle of a frame is on the screen, in pixels.
    engine::Vec2 FrameOnScreen(int idArt);
    void Open();
    // Moves the camera in front of a picture and waits for it to settle.
    void LookAt(int picture);
    // A press, a move by offset over a few frames, and a release.
    void Drag(engine::Vec2 from, engine::Vec2 offset);
    bool Shown(const char* name);

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

}  // namespace gallery_testing
