/*
 * Checks which pieces of a picture are active as the progress changes, and that a newly earned
 * piece flies in and lands on its pivot. The tests set a progress through the shared world, show a
 * picture and read the active flags as a string. Progress set before the picture is shown takes
 * effect at enable with the pieces already in place; progress raised later needs a frame to be
 * noticed and starts a flight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gallery/gun_party_prefab.hpp"
#include "gallery/picture_fixture.hpp"

using gallery_testing::PictureWorld;
using gallery_testing::PolyPicture;

namespace {

class PolyRevealTest : public ::testing::Test {
protected:
    // Which entries of PolyParts are active, as a string of 0 and 1.
    static std::string Shown(const GunPartyPrefab& picture) {
        std::string shown;
        // A null entry counts as hidden, so the string has one character per entry whatever the
        // state.
        for (const auto& part : picture.PolyParts()) shown += part && part->activeSelf() ? '1' : '0';
        return shown;
    }

    // The absolute dot product accepts q and -q, which are the same rotation; 0.9999 allows a turn
    // of about 1.6 degrees.
    static bool InPlace(const engine::GameObject& piece, const engine::Vec3& pivot) {
        const auto& place = piece.transform();
        const float turn = std::abs(glm::dot(place.localRotation(), engine::Quat(1, 0, 0, 0)));
        return glm::distance(place.localPosition(), pivot) < 1e-3f && turn > 0.9999f;
    }

    PictureWorld screen;
};

TEST_F(PolyRevealTest, ElevenEntriesShowUpToTheProgressAndTheNextOneFliesIn) {
    screen.SetProgressPercent(25);
    GunPartyPrefab* picture = screen.Show(PolyPicture("Waves", 10));
    ASSERT_EQ(picture->PolyParts().size(), 11u);
    EXPECT_EQ(picture->PolyParts().front().get(), picture->_polyRoot.get()) << "the root comes first";
    // Entry i shows once i/11 is within the progress: 2/11 is 0.18 and 3/11 is 0.27, so 25 % gives
    // three entries and 30 % adds the fourth.
    EXPECT_EQ(Shown(*picture), "11100000000");
    EXPECT_TRUE(InPlace(*picture->PolyParts()[2], {1, 0, 0})) << "shown at enable without a fly-in";

    screen.SetProgressPercent(30);
    screen.world.RunFrames(1);
    EXPECT_EQ(Shown(*picture), "11110000000");
    const engine::GameObject& flying = *picture->PolyParts()[3];
    EXPECT_GT(flying.transform().localPosition().z, 5.0f) << "starts 10 units out along its normal";
    EXPECT_FALSE(InPlace(flying, {2, 0, 0}));

    screen.world.Advance(1.05);
    EXPECT_TRUE(InPlace(flying, {2, 0, 0})) << "back in place after 1 s";
}

TEST_F(PolyRevealTest, StartsWithTheRootBeforeTheSlotsLoadThenFliesTheEarnedPiecesInTogether) {
    GunPartyPrefab* picture = screen.Show(PolyPicture("Waves", 10));
    EXPECT_FLOAT_EQ(GunPartyPrefab::CurrentProgress(), 0) << "no slots yet";
    EXPECT_EQ(Shown(*picture), "10000000000");

    screen.SetProgressPercent(50);
    screen.world.RunFrames(1);
    EXPECT_EQ(Shown(*picture), "11111100000");
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_GT(picture->PolyParts()[i]->transform().localPosition().z, 5.0f) << "piece " << i << " flies";
    }
}

TEST_F(PolyRevealTest, FallingProgressHidesNothingUntilThePictureIsEnabledAgain) {
    screen.SetProgressPercent(50);
    GunPartyPrefab* picture = screen.Show(PolyPicture("Waves", 10));
    EXPECT_EQ(Shown(*picture), "11111100000");

    screen.SetProgressPercent(10);
    screen.world.RunFrames(3);
    EXPECT_EQ(Shown(*picture), "11111100000");

    picture->gameObject()->SetActive(false);
    picture->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(*picture), "11000000000") << "1/11 is below 0.1";

    screen.SetProgressPercent(20);
    screen.world.RunFrames(1);
    EXPECT_EQ(Shown(*picture), "11100000000") << "the reveal runs again after the re-enable";
}

TEST_F(PolyRevealTest, APieceShownAgainMidFlightStillLandsInPlace) {
    screen.SetProgressPercent(25);
    GunPartyPrefab* picture = screen.Show(PolyPicture("Waves", 10));
    screen.SetProgressPercent(30);
    screen.world.RunFrames(1);
    // Stops the one-second flight part way, so the piece is off its pivot when it is hidden. A
    // second flight that took that spot as its goal would land in the wrong place.
    screen.world.Advance(0.3);

    // 10 % leaves piece 3 out at the re-enable, so going back to 30 % makes it appear afresh.
    screen.SetProgressPercent(10);
    picture->gameObject()->SetActive(false);
    picture->gameObject()->SetActive(true);
    screen.SetProgressPercent(30);
    screen.world.Advance(1.2);
    EXPECT_EQ(Shown(*picture), "11110000000");
    EXPECT_TRUE(InPlace(*picture->PolyParts()[3], {2, 0, 0}));
}

TEST_F(PolyRevealTest, APictureWithoutPiecesOrSlotsShowsOnlyItsRoot) {
    GunPartyPrefab* picture = screen.Show(PolyPicture("Empty", 0));
    ASSERT_EQ(picture->PolyParts().size(), 1u);
    EXPECT_TRUE(picture->NeedShowPoly(0));
    screen.world.RunFrames(2);
    EXPECT_EQ(Shown(*picture), "1");
}

}  // namespace
