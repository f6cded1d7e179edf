/*
 * Checks how the atlas packs images into texture pages: lookup by key, packing without overlap,
 * starting over, refusing an oversized image, and the white slot. Each test builds a small atlas
 * of its own inside the GL context of the fixture's world, whose log also receives the refusal
 * message.
 */
#include "platform/sdl/texture_atlas.hpp"

#include <gtest/gtest.h>

#include "offscreen_world.hpp"

namespace {

using engine::sdl::RgbaImage;
using engine::sdl::TextureAtlas;

// The atlas needs a GL context; an offscreen world provides one.
class TextureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.ready()) << world.LogText(); }
    // As a fixture member it outlives the atlas in the test body, so the GL context still exists
    // when the atlas is destroyed.
    render_testing::OffscreenWorld world{64, 64};
};

TEST_F(TextureAtlasTest, ImagesAreFoundAgainByKey) {
    TextureAtlas atlas(64, 2);
    const auto slot = atlas.Insert("a", RgbaImage(10, 6));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->width, 10);
    EXPECT_EQ(slot->height, 6);
    EXPECT_NE(slot->texture, 0u);
    ASSERT_NE(atlas.Find("a"), nullptr);
    EXPECT_EQ(atlas.Find("a")->uvMin, slot->uvMin);
    EXPECT_EQ(atlas.Find("b"), nullptr);
}

TEST_F(TextureAtlasTest, ImagesDoNotOverlap) {
    TextureAtlas atlas(64, 4);
    std::vector<engine::sdl::AtlasSlot> slots;
    // Heights cycle through 10, 11 and 12, so the packing has to cope with unequal neighbours.
    for (int i = 0; i < 12; ++i) slots.push_back(*atlas.Insert(std::to_string(i), RgbaImage(14, 10 + i % 3)));
    for (std::size_t a = 0; a < slots.size(); ++a) {
        for (std::size_t b = a + 1; b < slots.size(); ++b) {
            // Slots on different pages may share coordinates, so they are not compared. On one
            // page, two slots are apart when one ends at or before the other's start on either
            // axis.
            if (slots[a].texture != slots[b].texture) continue;
            const bool apart = slots[a].uvMax.x <= slots[b].uvMin.x || slots[b].uvMax.x <= slots[a].uvMin.x ||
                               slots[a].uvMax.y <= slots[b].uvMin.y || slots[b].uvMax.y <= slots[a].uvMin.y;
            EXPECT_TRUE(apart) << a << " and " << b;
        }
    }
}

TEST_F(TextureAtlasTest, AFullAtlasStartsOverBetweenFrames) {
    TextureAtlas atlas(64, 2);
    // Two 60 pixel squares cannot share a 64 pixel page, so three images need three pages, one
    // above the limit of 2.
    for (int i = 0; i < 3; ++i) atlas.Insert("big" + std::to_string(i), RgbaImage(60, 60));
    EXPECT_EQ(atlas.pageCount(), 3u) << "a frame in progress keeps every image";
    const auto generation = atlas.generation();
    atlas.StartOverIfFull();
    EXPECT_EQ(atlas.pageCount(), 0u);
    EXPECT_EQ(atlas.Find("big0"), nullptr);
    EXPECT_GT(atlas.generation(), generation);
    atlas.Insert("small", RgbaImage(4, 4));
    atlas.StartOverIfFull();
    EXPECT_NE(atlas.Find("small"), nullptr) << "an atlas with room keeps what it has";
}

TEST_F(TextureAtlasTest, AnImageLargerThanAPageIsRefusedWithAMessage) {
    TextureAtlas atlas(64, 2);
    EXPECT_FALSE(atlas.Insert("huge", RgbaImage(100, 10)));
    EXPECT_TRUE(world.LogContains("does not fit the texture atlas"));
}

TEST_F(TextureAtlasTest, WhiteIsSampledInItsMiddle) {
    TextureAtlas atlas(64, 1);
    const auto& white = atlas.White();
    // Equal corners shrink the area to a point, so a shape of any size samples the same spot.
    EXPECT_EQ(white.uvMin, white.uvMax);
    EXPECT_EQ(&atlas.White(), &white);
}

}  // namespace
