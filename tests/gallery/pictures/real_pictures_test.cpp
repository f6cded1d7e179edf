// The ten pictures that ship with the game.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "harness/log_capture.hpp"
#include "gallery/pictures/part_keys.hpp"
#include "gallery/pictures/picture_loader.hpp"
#include "platform/ui/font_awesome_icons.hpp"

namespace gallery {
namespace {

// What the loader must give for one picture; `parts` is the exact number of parts.
struct Expected {
    const char* title;
    ArtType type;
    std::size_t parts;
};

// The position is the level: entry i is compared with the picture whose index is i, so inserting
// or reordering picture files needs the same change here.
constexpr Expected kPictures[] = {
    {"Mona Lisa", ArtType::Art, 6},
    {"The Great Wave off Kanagawa", ArtType::Poly, 7},
    {"The Scream", ArtType::Art, 7},
    {"The Starry Night", ArtType::Poly, 8},
    {"Girl with a Pearl Earring", ArtType::Art, 8},
    {"Sunflowers", ArtType::Art, 9},
    {"Impression, Sunrise", ArtType::Poly, 10},
    {"The Birth of Venus", ArtType::Art, 10},
    {"The Kiss", ArtType::Poly, 11},
    {"Wanderer above the Sea of Fog", ArtType::Art, 12},
};

// Loads the pictures once for the whole suite; the tests only read the shared result.
class RealPictures : public ::testing::Test {
protected:
    // `log` ends with this function, so its messages are copied out for the first test to inspect.
    // It is created before loading so that it catches what the loader reports.
    static void SetUpTestSuite() {
        testing_support::LogCapture log;
        pictures_ = new std::vector<PictureData>(LoadAllPictures(std::filesystem::path(BRUSHWORK_ASSETS_DIR) / "pictures"));
        errors_ = new std::vector<std::string>(log.errors);
        warnings_ = new std::vector<std::string>(log.warnings);
    }
    static void TearDownTestSuite() {
        delete pictures_;
        delete errors_;
        delete warnings_;
    }
    static const std::vector<PictureData>& Pictures() { return *pictures_; }

    // Filled before the first test and freed after the last. They are static because googletest
    // makes a new fixture object for each test.
    static std::vector<PictureData>* pictures_;
    static std::vector<std::string>* errors_;
    static std::vector<std::string>* warnings_;
};

std::vector<PictureData>* RealPictures::pictures_ = nullptr;
std::vector<std::string>* RealPictures::errors_ = nullptr;
std::vector<std::string>* RealPictures::warnings_ = nullptr;

TEST_F(RealPictures, AllTenLoadCleanlyWithTheirTitlesTypesAndPartCounts) {
    // front() is evaluated only when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(errors_->empty()) << errors_->front();
    EXPECT_TRUE(warnings_->empty()) << warnings_->front();
    // The loop uses one index for both lists, so a difference in size has to stop the test here.
    ASSERT_EQ(Pictures().size(), std::size(kPictures));
    for (std::size_t i = 0; i < Pictures().size(); ++i) {
        const PictureData& picture = Pictures()[i];
        SCOPED_TRACE(picture.source.filename().string());
        EXPECT_EQ(picture.index, static_cast<int>(i));
        EXPECT_EQ(picture.title, kPictures[i].title);
        EXPECT_EQ(picture.type, kPictures[i].type);
        EXPECT_EQ(picture.parts.size(), kPictures[i].parts);
        // The height is 2 world units whatever the canvas ratio; only the width varies.
        EXPECT_FLOAT_EQ(picture.worldSize.y, 2.0f);
    }
}

TEST_F(RealPictures, EveryPictureHasLinesTonesAndColoursWithKnownKeys) {
    for (const PictureData& picture : Pictures()) {
        SCOPED_TRACE(picture.title);
        // A kind may occur in several parts and one is enough, so a set collects them before the
        // three checks after the loop.
        std::set<PartKind> kinds;
        for (const PicturePart& part : picture.parts) {
            kinds.insert(part.kind);
            EXPECT_TRUE(IsPartKey(part.key)) << part.key;
            EXPECT_FALSE(part.name.empty());
            EXPECT_TRUE(engine::FontAwesomeGlyph(part.icon)) << "no icon named " << part.icon;
            EXPECT_GT(part.countSteps, 0);
            EXPECT_GT(part.stepProgres, 0);
        }
        EXPECT_TRUE(kinds.contains(PartKind::lines));
        EXPECT_TRUE(kinds.contains(PartKind::tones));
        EXPECT_TRUE(kinds.contains(PartKind::colors));
    }
}

TEST_F(RealPictures, ArtPartsCarryMeshesInsideTheCanvas) {
    for (const PictureData& picture : Pictures()) {
        if (picture.type != ArtType::Art) continue;
        for (const PicturePart& part : picture.parts) {
            SCOPED_TRACE(picture.title + " / " + part.name);
            ASSERT_TRUE(part.mesh);
            EXPECT_FALSE(part.mesh->indices.empty());
            // The world is centred on the origin, so a height of 2 runs from -1 to 1, and a width
            // of 4 would run from -2 to 2. The 1e-3 leaves room for rounding.
            EXPECT_GE(part.boundsMin.y, -1.0f - 1e-3f);
            EXPECT_LE(part.boundsMax.y, 1.0f + 1e-3f);
            EXPECT_GE(part.boundsMin.x, -picture.worldSize.x * 0.5f - 1e-3f);
            EXPECT_LE(part.boundsMax.x, picture.worldSize.x * 0.5f + 1e-3f);
        }
        EXPECT_TRUE(picture.pieces.empty());
    }
}

TEST_F(RealPictures, PolyPicturesFlyInFortyToOneHundredFiftyPiecesFacingTheViewer) {
    for (const PictureData& picture : Pictures()) {
        if (picture.type != ArtType::Poly) continue;
        SCOPED_TRACE(picture.title);
        EXPECT_GE(picture.pieces.size(), 40u);
        EXPECT_LE(picture.pieces.size(), 150u);
        for (const PolyPiece& piece : picture.pieces) {
            ASSERT_TRUE(piece.mesh);
            // Stops on an empty mesh, because front() below needs at least one vertex.
            ASSERT_FALSE(piece.mesh->indices.empty());
            EXPECT_EQ(piece.mesh->vertices.front().normal, engine::Vec3(0, 0, -1));
        }
        // The geometry of a Poly picture lives in its pieces, the reverse of the Art test above.
        for (const PicturePart& part : picture.parts) EXPECT_FALSE(part.mesh);
    }
}

}  // namespace
}  // namespace gallery
