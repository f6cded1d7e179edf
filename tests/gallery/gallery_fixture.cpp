/*
 * Loads the complete main scene without a network and offers the steps gallery tests share: open
 * the view, face a picture, find a frame on screen, drag. Each helper that acts also runs the
 * frames its action needs, so a test can check the result straight away.
 */
#include "gallery/gallery_fixture.hpp"

#include "scenes/game_scenes.hpp"

namespace gallery_testing {

GalleryWorld::GalleryWorld() {
    world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
    scenes::RegisterGameScenes(world.engine());
    world.engine().LoadScene("Main");
    world.Advance(0.5);
}

ArtChoise* GalleryWorld::Frame(int idArt) {
    // Searches the loaded scene on each call and gives null when no frame has that id.
    for (ArtChoise* frame : world.engine().FindObjectsOfType<ArtChoise>()) {
        if (frame->idArt == idArt) return frame;
    }
    return nullptr;
}

engine::Vec2 GalleryWorld::FrameOnScreen(int idArt) {
    // The frame must exist, since the result of the search is used without a check.
    const engine::Vec3 at = camera().WorldToScreenPoint(Frame(idArt)->transform().position());
    return {at.x, at.y};
}

void GalleryWorld::Open() {
    view().OpenGallery();
    world.RunFrames(2);
}

void GalleryWorld::LookAt(int picture) {
    view().ClickOnScroll(picture);
    world.Advance(1.5);
}

void GalleryWorld::Drag(engine::Vec2 from, engine::Vec2 offset) {
    world.PointerDown(from);
    world.RunFrames(1);
    constexpr int kSteps = 5;
    // Five equal moves, each on a frame of its own, so that the view sees a gradual drag and not
    // one jump.
    for (int i = 1; i <= kSteps; ++i) {
        world.input().MouseMove(from + offset * (static_cast<float>(i) / kSteps));
        world.RunFrames(1);
    }
    world.PointerUp(from + offset);
    world.RunFrames(1);
}

bool GalleryWorld::Shown(const char* name) {
    const engine::GameObject* object = world.engine().Find(name);
    // An object that is not found counts as not shown.
    return object && object->activeInHierarchy();
}

}  // namespace gallery_testing
