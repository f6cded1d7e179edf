/*
 * Checks the fill amount of an image, the size it takes from its sprite, and what sprite lookup
 * gives for good and bad names. Test files go into the world's data folder, which is then made the
 * assets root, so that names without an extension resolve there. Failed lookups show in two ways,
 * a null sprite and a warning in the world's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/ui/image.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

// The signature and IHDR chunk of a PNG of the given size (all a size reader needs).
void WritePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Binary, because a text stream on Windows would write an extra byte for the newlines in the
    // signature.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(signature), 8);
    // PNG stores integers highest byte first, so 48 goes out as 0, 0, 0, 48. Shifting gives that
    // order on any host.
    const auto be32 = [&](std::uint32_t v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        out.write(bytes, 4);
    };
    // The length of the chunk's data: 4 bytes of width, 4 of height and the 5 in rest.
    be32(13);
    out.write("IHDR", 4);
    be32(width);
    be32(height);
    const char rest[5] = {8, 6, 0, 0, 0};
    out.write(rest, 5);
    be32(0);  // the CRC is not read
}

TEST(Image, FillAmountIsClampedToZeroToOne) {
    UiWorld world;
    Image* bar = UiBuilder::CreatePanel(world.root(), "Fill", {0, 0}, {1, 1}, Vec4(0), Color::White());
    // NaN compares false with both limits, so a plain clamp could let it through; it has to end as
    // 0.
    const std::pair<float, float> cases[] = {{-1, 0}, {0.3f, 0.3f}, {1, 1}, {2.5f, 1}, {std::nanf(""), 0}};
    for (const auto& [given, kept] : cases) {
        bar->SetFillAmount(given);
        EXPECT_FLOAT_EQ(bar->fillAmount(), kept) << given;
    }
}

TEST(Image, SetNativeSizeTakesThePngSize) {
    UiWorld world;
    const auto sprites = world.dataDir() / "sprites";
    std::filesystem::create_directories(sprites);
    WritePngHeader(sprites / "coin.png", 48, 20);
    world.engine().SetAssetsRoot(world.dataDir());

    Image* coin = UiBuilder::CreatePanel(world.root(), "Coin", {0, 0}, {1, 1}, Vec4(0), Color::White());
    coin->SetSprite(Sprite::Load("sprites/coin"));
    ASSERT_TRUE(coin->sprite());
    EXPECT_EQ(coin->sprite()->nativeSize(), Vec2(48, 20));
    // The panel was stretched over its parent. The rect must still come out as 48 by 20, so the
    // anchors may not go on stretching it.
    coin->SetNativeSize();
    EXPECT_EQ(coin->gameObject()->transform().rect()->rect().size, Vec2(48, 20));

    coin->gameObject()->transform().rect()->SetSizeDelta({100, 100});
    coin->SetPreserveAspect(true);
    EXPECT_FLOAT_EQ(coin->DrawRect().size.x, 100);
    // Width is the tighter side in a 100 by 100 rect: 48 by 20 grows to 100 wide and about 41.7
    // high.
    EXPECT_FLOAT_EQ(coin->DrawRect().size.y, 100.0f * 20 / 48);
}

TEST(Image, MissingOrBrokenSpritesAreNullWithAWarning) {
    UiWorld world;
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(world.dataDir() / "fake.png") << "not a png at all, but long enough";
    world.engine().SetAssetsRoot(world.dataDir());

    EXPECT_EQ(Sprite::Load("sprites/none"), nullptr);
    EXPECT_TRUE(world.LogContains("No sprite at \"sprites/none\""));
    EXPECT_EQ(Sprite::Load("fake"), nullptr);
    EXPECT_TRUE(world.LogContains("is missing or not a PNG"));
    EXPECT_EQ(Sprite::Icon("no-such-icon"), nullptr);
    EXPECT_TRUE(world.LogContains("No icon named \"no-such-icon\""));

    // An icon needs no picture file; it carries a character to draw instead.
    const SpritePtr star = Sprite::Icon("star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->kind(), Sprite::Kind::Icon);
    EXPECT_EQ(star->glyph(), U'\uF005');
}

}  // namespace
