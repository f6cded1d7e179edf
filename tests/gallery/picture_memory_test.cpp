/*
 * Follows the zoom and turn that each picture remembers in PrefsStore under its title plus _zoom
 * and _rotation. Showing a picture restores stored values to the turntable, and hiding it,
 * pausing, losing focus or quitting writes the current ones back. Saving is allowed only after
 * about half a second, which is why the tests advance time by amounts just below or above that.
 * The last test covers the painting tools, which hide themselves when no clip is playing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

#include "gallery/gun_party_prefab.hpp"
#include "gallery/picture_fixture.hpp"
#include "platform/anim/animation.hpp"
#include "platform/prefs/prefs_store.hpp"

using engine::PrefsStore;
using gallery_testing::ArtPicture;
using gallery_testing::PictureWorld;
using gallery::PartKind;

namespace {

class PictureMemoryTest : public ::testing::Test {
protected:
    void SetTurntable(float zoom, float angle) {
        // Zoom is one scale for all three axes, so reading x alone is enough to get it back. The
        // angle is the turntable's gesture value, not the rotation of its transform.
        screen.turntable->transform().SetLocalScale(engine::Vec3(zoom));
        screen.turntable->GestureDeltaYRotation = angle;
    }
    float Zoom() const { return screen.turntable->transform().localScale().x; }
    float Angle() const { return screen.turntable->GestureDeltaYRotation; }

    PictureWorld screen;
};

TEST_F(PictureMemoryTest, ASwitchWithinAFramePlusHalfASecondStoresNothing) {
    PrefsStore::SetFloat("Iris_zoom", 0.8f);
    PrefsStore::SetFloat("Iris_rotation", -30);
    GunPartyPrefab* picture = screen.Show(ArtPicture("Iris", {PartKind::lines}));
    EXPECT_FLOAT_EQ(Zoom(), 0.8f) << "restored on enable";
    EXPECT_FLOAT_EQ(Angle(), -30);

    // Differs from the stored pair, so a save that came too early would show up in the checks
    // below.
    SetTurntable(1.5f, 45);
    // Stays below the half second after which saving is allowed, so hiding the picture now must
    // leave 0.8 and -30 in the store.
    screen.world.Advance(0.45);
    picture->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Iris_zoom"), 0.8f);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Iris_rotation"), -30);

    // Brings the total to 0.65 seconds, past the delay, although the picture is inactive for this
    // last stretch.
    screen.world.Advance(0.2);
    EXPECT_TRUE(picture->_canSave) << "the delay ran on the UI controller while the picture was away";
    picture->gameObject()->SetActive(true);
    // Set after the picture is shown again, because enabling it restores the stored values and
    // would overwrite anything set earlier.
    SetTurntable(1.25f, 12);
    picture->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Iris_zoom"), 1.25f);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Iris_rotation"), 12);
}

TEST_F(PictureMemoryTest, APictureShownForTheFirstTimeKeepsTheTurntableAndStoresItAsItsOwn) {
    SetTurntable(1.4f, 15);
    GunPartyPrefab* picture = screen.Show(ArtPicture("Lilies", {PartKind::lines}));
    EXPECT_FLOAT_EQ(Zoom(), 1.4f);
    EXPECT_FLOAT_EQ(Angle(), 15);
    // Showing a picture does not write anything. Its keys first appear when it is hidden after the
    // delay.
    EXPECT_FALSE(PrefsStore::HasKey("Lilies_zoom"));

    screen.world.Advance(0.6);
    picture->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Lilies_zoom"), 1.4f);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Lilies_rotation"), 15);
}

TEST_F(PictureMemoryTest, AGarbledStoredZoomOrTurnLeavesTheTurntableAsItIs) {
    const float infinity = std::numeric_limits<float>::infinity();
    // Covers infinite values, finite ones far beyond any usable range in both directions, and a
    // zoom of 0, which would shrink the picture to nothing, with a turn of 1000.
    const std::pair<float, float> garbled[] = {{infinity, -infinity}, {1e38f, 1e38f}, {-1e38f, -1e38f}, {0, 1000}};
    for (const auto& [zoom, angle] : garbled) {
        PrefsStore::SetFloat("Iris_zoom", zoom);
        PrefsStore::SetFloat("Iris_rotation", angle);
        SetTurntable(1.2f, 20);
        GunPartyPrefab* picture = screen.Show(ArtPicture("Iris", {PartKind::lines}));
        EXPECT_FLOAT_EQ(Zoom(), 1.2f) << zoom;
        EXPECT_FLOAT_EQ(Angle(), 20) << angle;
        EXPECT_TRUE(screen.world.LogContains("\"Iris_zoom\"")) << zoom;
        // No time has passed since it was shown, so hiding it stores nothing. It also leaves the
        // turntable to the next round's picture.
        picture->gameObject()->SetActive(false);
    }
}

TEST_F(PictureMemoryTest, PauseFocusLossAndQuitSaveTheTurntable) {
    const std::vector<std::pair<const char*, std::function<void(engine::Engine&)>>> events = {
        {"pause", [](engine::Engine& e) { e.SendPause(true); }},
        {"focus loss", [](engine::Engine& e) { e.SendFocus(false); }},
        {"quit", [](engine::Engine& e) { e.SendQuit(); }},
    };
    screen.Show(ArtPicture("Poppies", {PartKind::lines}));
    screen.world.Advance(0.6);
    float angle = 0;
    for (const auto& [name, send] : events) {
        // The angle grows to 10, 20 and 30, so each event has to save for itself and cannot pass
        // on the value left by the one before.
        SetTurntable(1, angle += 10);
        send(screen.world.engine());
        EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Poppies_rotation"), angle) << name;
    }
    // 55 was never saved by an event. Had resuming or regaining focus written to the store, it
    // would replace the 30 left by quitting.
    SetTurntable(1, 55);
    screen.world.engine().SendPause(false);
    screen.world.engine().SendFocus(true);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("Poppies_rotation"), angle) << "resuming saves nothing";
}

TEST_F(PictureMemoryTest, ToolsAreHiddenWheneverTheyAreNotPlaying) {
    GunPartyPrefab* picture = screen.Show(ArtPicture("Irises", {PartKind::lines, PartKind::tones}));
    engine::Animation* pencil = picture->pencil.get();
    engine::Animation* brush = picture->brush.get();
    pencil->gameObject()->SetActive(true);
    pencil->clip = picture->allAnimClips[0];
    pencil->Play();
    // The brush is made visible but given nothing to play, in contrast to the pencil, so one frame
    // is enough to tell the two cases apart.
    brush->gameObject()->SetActive(true);

    screen.world.RunFrames(1);
    EXPECT_TRUE(pencil->gameObject()->activeSelf()) << "playing";
    EXPECT_FALSE(brush->gameObject()->activeSelf()) << "shown without a clip";

    // Long enough for the pencil's stroke clip to run out, after which the tool has to disappear
    // without being told to.
    screen.world.Advance(0.7);
    EXPECT_FALSE(pencil->gameObject()->activeSelf()) << "the clip is over";
}

}  // namespace
