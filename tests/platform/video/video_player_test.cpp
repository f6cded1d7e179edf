/*
 * Decodes a short clip straight from disk and then plays it through a component in a test world.
 * The decoder tests pull frames one by one into a caller's buffer, while the player tests advance
 * the world's clock and watch the target texture's revision, its pixels and the count of frames
 * shown. A player needs both its texture and its url before Play, which shows the first frame at
 * once or logs why it can't.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "harness/test_world.hpp"
#include "platform/video/video_decoder.hpp"
#include "platform/video/video_player.hpp"

using namespace engine;

namespace {

// Three steps up from this source file lead from the video folder through platform to tests, so
// the clip is looked up under tests/kit.
const std::string kVideo =
    (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "kit/crosspromo/data/promo.mp4")
        .string();

// Leaves Play to the test, so that a test can first swap the url or drop the texture. The 64 × 36
// target keeps the clip's 16:9 shape.
struct VideoWorld {
    VideoWorld() {
        player = world.engine().CreateObject("Video")->AddComponent<VideoPlayer>();
        player->targetTexture = std::make_shared<RenderTexture>(64, 36);
        player->url = kVideo;
    }
    testing_support::TestWorld world;
    VideoPlayer* player = nullptr;
};

TEST(VideoDecoder, ReadsEveryFrameInTimeOrder) {
    std::string error;
    auto decoder = VideoDecoder::Open(kVideo, error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->width(), 320);
    EXPECT_EQ(decoder->height(), 180);
    std::vector<std::uint8_t> rgba;
    // Starting below zero lets a first frame at time 0 pass the strictly-later check.
    double seconds = -1, last = -1;
    int frames = 0;
    while (decoder->Next(16, 9, rgba, seconds)) {
        EXPECT_GT(seconds, last);
        last = seconds;
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    // Frames come out at the size asked for, not the clip's 320 × 180: 16 × 9 pixels of 4 bytes
    // are 576 bytes.
    EXPECT_EQ(rgba.size(), 16u * 9 * 4);
    ASSERT_TRUE(decoder->Rewind());
    ASSERT_TRUE(decoder->Next(16, 9, rgba, seconds));
    EXPECT_NEAR(seconds, 0, 1e-6);

    EXPECT_FALSE(VideoDecoder::Open("/nonexistent/video.mp4", error));
    EXPECT_NE(error.find("/nonexistent/video.mp4"), std::string::npos);
}

TEST(VideoPlayer, PlaysFramesInRealTimeAndLoops) {
    VideoWorld w;
    w.player->Play();
    ASSERT_TRUE(w.player->isPlaying());
    const auto firstRevision = w.player->targetTexture->revision();
    EXPECT_EQ(w.player->framesShown(), 1) << "the first frame shows at once";
    const auto firstPixels = w.player->targetTexture->pixels();
    w.world.Advance(1.0);
    // The frame shown by Play plus 15 in the first second makes 16.
    EXPECT_NEAR(static_cast<double>(w.player->framesShown()), 16, 1.5) << "15 frames a second";
    EXPECT_GT(w.player->targetTexture->revision(), firstRevision);
    EXPECT_NE(w.player->targetTexture->pixels(), firstPixels);
    w.world.Advance(1.5);
    EXPECT_TRUE(w.player->isPlaying());
    // 2.5 seconds into a clip of 30 frames at 15 a second is 0.5 seconds into the second round.
    EXPECT_LT(w.player->time(), 1.0) << "a new round after two seconds";

    w.player->isLooping = false;
    // From about 0.5 seconds, another 2.5 runs past the end at 2 seconds, where playback now
    // stops.
    w.world.Advance(2.5);
    EXPECT_FALSE(w.player->isPlaying());
}

TEST(VideoPlayer, AFileThatCannotPlayIsLogged) {
    VideoWorld w;
    w.player->url = w.world.dataDir().string() + "/missing.mp4";
    w.player->Play();
    EXPECT_FALSE(w.player->isPlaying());
    EXPECT_TRUE(w.world.LogContains("missing.mp4"));
    w.player->targetTexture.reset();
    // The url is good again, so the absent texture is the one reason left to fail.
    w.player->url = kVideo;
    w.player->Play();
    EXPECT_FALSE(w.player->isPlaying());
    EXPECT_TRUE(w.world.LogContains("no target texture"));
}

}  // namespace
