/*
 * Runs the cross-promotion panel from request to pixels against a local server. The server answers
 * the location lookup, the ad request and the video download; the player is then driven frame by
 * frame until it reports that it plays. Renders taken before, during and later show a closed
 * panel, an open one with title and video, and a moving picture. The ad and its status are static
 * state of the player, so the test sets them before it starts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "harness/loopback_server.hpp"
#include "harness/service_settings.hpp"
#include "harness/temp_dir.hpp"
#include "kit/crosspromo/brindle_more.hpp"
#include "offscreen_world.hpp"
#include "pixel_checks.hpp"
#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/cross_promo_panel.hpp"
#include "scenes/palette.hpp"

using Brindlewerk::CrossPromo::BrindleMore;
using render_testing::Pixel;

namespace {

std::string PromoVideo() {
    // Three steps up from this source file lead to the tests directory, so the video is found
    // whatever the working directory is.
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "kit" / "crosspromo" /
                      "data" / "promo.mp4";
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The panel sits at the foot of a 540 × 960 screen: 520 wide, 258 high, the title across its top
// and the 320 × 180 video below it on the left (screen rows from the top).
const visual_scene::Box kTitleBox{10 + 20, 960 - 258 + 20, 400, 40};
// The box lies 8 pixels inside the 320 × 180 video on each side, leaving 304 × 164, so pixels
// along its border do not count.
const visual_scene::Box kVideoBox{10 + 20 + 8, 960 - 258 + 68 + 8, 320 - 16, 180 - 16};

// Pixels of the video: neither the wall, the panel, nor the empty white view.
int VideoColours(const engine::sdl::RgbaImage& image) {
    const Pixel others[] = {render_testing::Bytes(scenes::palette::kInk),
                            render_testing::Bytes(scenes::palette::kStudioWall), Pixel{255, 255, 255, 255}};
    return render_testing::CountPixels(image, kVideoBox, [&](const Pixel& p) {
        for (const Pixel& other : others) {
            // The tolerance of 40 lets slightly blended wall, panel or white pixels still count as
            // background.
            if (render_testing::Distance(p, other) <= 40) return false;
        }
        return true;
    });
}

TEST(CrossPromoRender, ThePanelSlidesOpenPlayingTheDownloadedVideo) {
    testing_support::LoopbackServer server;
    server.Reply("/geo/ip", 200, R"({"status": "success", "countryCode": "DE", "query": "203.0.113.7"})");
    server.Reply("/promo/ad/com.brushwork.idle", 200,
                 R"({"success": true, "impUrl": "?campaignId=9", "clickUrl": "?to=https%3A%2F%2Fplay.example%2Fg",
                     "data": {"videoUrl": "/v/promo.mp4", "adTitle": "Garden Painter", "adButton": "Play now"}})");
    server.Reply("/promo/v/promo.mp4", 200, PromoVideo(), "video/mp4");

    render_testing::OffscreenWorld world;
    ASSERT_TRUE(world.ready()) << world.LogText();
    testing_support::TempDir assets;
    // The settings file must exist, and the assets root must point at it, before the reload below;
    // only then do the player's requests go to the local server.
    testing_support::WriteServiceSettings(assets.path(), server.base());
    world.engine().SetAssetsRoot(assets.path());
    desktop_ads::DeploymentSettings::Reload();
    // A fixed answer keeps the test independent of the network of the machine it runs on.
    world.engine().application().reachabilityProbe = [] {
        return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    };

    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(world.engine(), "Canvas");
    engine::UiBuilder::CreatePanel(canvas->gameObject(), "Wall", engine::Vec2(0), engine::Vec2(1), engine::Vec4(0),
                                   scenes::palette::kStudioWall);
    BrindleMore* player = scenes::BuildCrossPromoPanel(canvas->gameObject());
    BrindleMore::CurrentAd.reset();
    BrindleMore::CrossPromoStatus = BrindleMore::Status::Offline;
    world.RunFrames(1);
    // This frame is the baseline: with the panel still closed, no pixel in the video's place may
    // look like video.
    const auto closed = world.Render();
    EXPECT_EQ(VideoColours(closed), 0);

    player->Play();
    // The requests need real time as well as frames, hence the sleep. The cap of 2000 rounds, at
    // least four seconds, ends the wait if the video never starts.
    for (int i = 0; i < 2000 && BrindleMore::CrossPromoStatus != BrindleMore::Status::Playing; ++i) {
        world.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(BrindleMore::CrossPromoStatus, BrindleMore::Status::Playing) << world.LogText();
    // Playing may be reported while the panel is still sliding, so these frames let it open before
    // the picture is taken.
    world.RunFrames(70);
    const auto open = world.Render();
    engine::sdl::SavePng(open, render_testing::ArtifactPath("cross_promo_panel.png"));
    // More than half of the 304 × 164 box, that is 24928 pixels, must show video colours.
    EXPECT_GT(VideoColours(open), kVideoBox.width * kVideoBox.height / 2);
    EXPECT_GT(render_testing::InkPixels(open, kTitleBox, scenes::palette::kInk), 100) << "the title is drawn";

    world.RunFrames(30);
    const auto later = world.Render();
    int changed = 0;
    for (int y = kVideoBox.y; y < kVideoBox.y + kVideoBox.height; ++y) {
        for (int x = kVideoBox.x; x < kVideoBox.x + kVideoBox.width; ++x) {
            // Compares the same pixel in both frames; differences up to 20 are taken as noise
            // rather than movement.
            if (render_testing::Distance(open.At(x, y), later.At(x, y)) > 20) ++changed;
        }
    }
    EXPECT_GT(changed, 500) << "the video moves on";

    // The deployment settings outlive this world, so they are loaded again from the real assets,
    // after the root has been put back.
    world.engine().SetAssetsRoot(BRUSHWORK_ASSETS_DIR);
    desktop_ads::DeploymentSettings::Reload();
    BrindleMore::CurrentAd.reset();
}

}  // namespace
