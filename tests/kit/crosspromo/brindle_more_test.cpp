/*
 * Plays cross-promotion videos through the full panel against a local server, from the ad request
 * to the click report. A showing looks up the location, asks for an ad, downloads its video unless
 * a file of that name is stored, and then slides the panel open. The static status records how far
 * it got: Loading from the call to Play, Playing once the video runs, Offline after closing or a
 * failed download. Tests count the server's requests to tell a fresh download from a stored file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/crosspromo/brindle_more.hpp"
#include "kit/services/kit_world.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/cross_promo_panel.hpp"

using Brindlewerk::CrossPromo::BrindleMore;
using Status = BrindleMore::Status;
using testing_support::KitWorld;

namespace {

// Ends the path of the ad and click requests, so a reply registered under another name would not
// be found.
constexpr const char* kApp = "com.brushwork.idle";

// Reads the sample video that lies beside this source file. A file that cannot be opened yields an
// empty string, not an error.
std::string PromoVideo() {
    const auto file = std::filesystem::path(__FILE__).parent_path() / "data" / "promo.mp4";
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The values are pasted into the JSON unescaped, so they must hold no quotes or backslashes. The
// video address is relative: "/v/promo.mp4" is requested from the server as "/promo/v/promo.mp4".
std::string AdReply(const std::string& videoUrl, const std::string& title = "Gardens", bool success = true) {
    return std::string(R"({"success": )") + (success ? "true" : "false") +
           R"(, "impUrl": "?campaignId=9", "clickUrl": "?to=https%3A%2F%2Fplay.example%2Fgardens",
              "data": {"videoUrl": ")" +
           videoUrl + R"(", "adTitle": ")" + title + R"(", "adButton": "Play now"}})";
}

// Sets up the location and video replies that a successful showing needs; the ad reply is left to
// each test.
struct PlayerWorld : KitWorld {
    PlayerWorld() {
        server.Reply("/geo/ip", 200, R"({"status": "success", "countryCode": "DE", "query": "203.0.113.7"})");
        server.Reply("/promo/v/promo.mp4", 200, PromoVideo(), "video/mp4");
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(world.engine(), "Canvas");
        player = scenes::BuildCrossPromoPanel(canvas->gameObject());
        world.RunFrames(1);
        // The lambda keeps a pointer to this struct, so the world must stay where it was built.
        world.engine().application().urlOpener = [this](const std::string& url) { opened.push_back(url); };
    }
    // A later call replaces the earlier reply, which lets one test serve two ads in turn.
    void ServeAd(const std::string& reply) { server.Reply(std::string("/promo/ad/") + kApp, 200, reply); }
    std::size_t Count(const std::string& prefix) const { return server.RequestsTo(prefix).size(); }
    engine::GameObject* panel() const { return player->VideoPlayerWindow->gameObject(); }
    std::filesystem::path Cached(const std::string& name) const { return world.dataDir() / name; }
    // Directory order is unspecified, so the names are sorted to make two snapshots comparable.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(world.dataDir())) {
            names.push_back(entry.path().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // Plays and waits until the showing has settled (downloaded, and the panel's slide done).
    void PlayAndSettle() {
        player->Play();
        Settle();
        Advance(BrindleMore::kSlideSeconds + 0.1);
    }

    BrindleMore* player = nullptr;
    std::vector<std::string> opened;
};

TEST(BrindleMore, AShowingDownloadsOnceSlidesOpenAndPlays) {
    PlayerWorld w;
    EXPECT_FALSE(w.panel()->activeSelf());
    EXPECT_EQ(BrindleMore::Instance(), w.player);
    w.ServeAd(AdReply("/v/promo.mp4"));
    w.player->Play();
    EXPECT_EQ(BrindleMore::CrossPromoStatus, Status::Loading);
    w.Settle();
    ASSERT_EQ(BrindleMore::CrossPromoStatus, Status::Playing);
    EXPECT_TRUE(w.panel()->activeSelf());
    // Settling waits for the downloads but not for the slide, so the panel is already active here
    // while still short of its full height.
    EXPECT_LT(w.player->VideoPlayerWindow->sizeDelta().y, BrindleMore::kOpenHeight);
    w.Advance(BrindleMore::kSlideSeconds + 0.1);
    EXPECT_FLOAT_EQ(w.player->VideoPlayerWindow->sizeDelta().y, BrindleMore::kOpenHeight);
    EXPECT_EQ(w.player->GameTitle->text(), "Gardens");
    EXPECT_EQ(w.player->ButtonTitle->text(), "Play now");
    EXPECT_TRUE(w.player->CrossPromoPlayer->isPlaying());
    EXPECT_GT(w.player->CrossPromoPlayer->framesShown(), 1);
    // Comparing sizes shows that the whole video was stored, not just a first part.
    EXPECT_EQ(std::filesystem::file_size(w.Cached("promo.mp4")), PromoVideo().size());
    EXPECT_EQ(w.Count("/promo/v/"), 1u);
    EXPECT_EQ(w.Count("/promo/cpm/"), 1u);

    // Play while playing does nothing.
    w.player->Play();
    w.Settle();
    EXPECT_EQ(w.Count("/promo/ad/"), 1u);

    // Hide closes after the slide; the next showing uses the stored file.
    w.player->Hide();
    w.Advance(BrindleMore::kSlideSeconds + 0.1);
    EXPECT_EQ(BrindleMore::CrossPromoStatus, Status::Offline);
    EXPECT_FALSE(w.panel()->activeSelf());
    EXPECT_FALSE(w.player->CrossPromoPlayer->isPlaying());
    w.PlayAndSettle();
    EXPECT_EQ(BrindleMore::CrossPromoStatus, Status::Playing);
    EXPECT_EQ(w.Count("/promo/ad/"), 2u);
    EXPECT_EQ(w.Count("/promo/v/"), 1u);
    EXPECT_EQ(w.Count("/geo/ip"), 1u);
}

TEST(BrindleMore, EscapeSlidesTheOpenPanelShut) {
    PlayerWorld w;
    w.ServeAd(AdReply("/v/promo.mp4"));
    w.PlayAndSettle();
    ASSERT_TRUE(w.panel()->activeSelf());
    w.world.PressKey(engine::Key::Escape);
    w.Advance(BrindleMore::kSlideSeconds + 0.1);
    EXPECT_FALSE(w.panel()->activeSelf());
    EXPECT_EQ(BrindleMore::CrossPromoStatus, Status::Offline);
}

TEST(BrindleMore, AdsWhoseVideosEndInTheSameNameShareOneFile) {
    PlayerWorld w;
    w.ServeAd(AdReply("/v/promo.mp4", "First"));
    w.PlayAndSettle();
    w.player->Hide();
    w.Advance(BrindleMore::kSlideSeconds + 0.1);
    // The stored file is found by the last part of the address alone. This address has no reply
    // registered, yet the showing succeeds with the new title and the old file.
    w.ServeAd(AdReply("/other/folder/promo.mp4", "Second"));
    w.PlayAndSettle();
    EXPECT_EQ(BrindleMore::CrossPromoStatus, Status::Playing);
    EXPECT_EQ(w.player->GameTitle->text(), "Second");
    EXPECT_EQ(w.Count("/other/"), 0u);
}

TEST(BrindleMore, AVideoAddressWithoutAPlainFileNameIsRefused) {
    // Each address fails in its own way: climbing out of the folder, no name at all, a lone dot, a
    // space, or dots written in percent form. "/../../x" does end in an ordinary name, so looking
    // at the last part is not enough.
    for (const char* hostile : {"/../../x", "/..", "/", "/v/.", "/v/a b.mp4", "/v/%2e%2e"}) {
        PlayerWorld w;
        // Taken before the showing, so that a file written anywhere under the data folder makes
        // the later comparison fail.
        const auto filesBefore = w.DataFiles();
        w.ServeAd(AdReply(hostile));
        w.PlayAndSettle();
        // A refused address leaves the status at Loading, unlike a failed download, which sets it
        // to Offline.
        EXPECT_EQ(BrindleMore::CrossPromoStatus, Status::Loading) << hostile;
        EXPECT_FALSE(w.panel()->activeSelf()) << hostile;
        EXPECT_EQ(w.server.requests().size(), 2u) << hostile << ": the lookup and the ad request, no download";
        EXPECT_TRUE(w.world.LogContains("does not end in a plain file name")) << hostile;
        EXPECT_EQ(w.DataFiles(), filesBefore) << hostile;
    }
    PlayerWorld w;
    EXPECT_EQ(BrindleMore::LocalVideoPath("http://x/v/promo.mp4"), (w.world.dataDir() / "promo.mp4").string());
    // One character over the limit gives no path at all; the name is not shortened.
    EXPECT_EQ(BrindleMore::LocalVideoPath(std::string("/v/") + std::string(BrindleMore::kMaxVideoNameLength + 1, 'a')),
              std::nullopt);
    EXPECT_TRUE(BrindleMore::LocalVideoPath("http://x/v/promo-2_b.mp4"));
    EXPECT_TRUE(BrindleMore::IsPlainVideoPath("/v/2/promo.mp4"));
    // A path must begin with a slash, and the next check shows that a ".." folder is refused even
    // before a plain file name.
    EXPECT_FALSE(BrindleMore::IsPlainVideoPath("v/promo.mp4"));
    EXPECT_FALSE(BrindleMore::IsPlainVideoPath("/v/../promo.mp4"));
}

// Each row breaks the showing at a later stage: before any request, at the ad reply, and at the
// download. A null log means no message is checked.
TEST(BrindleMore, ShowingsThatFindNothingStopWhereTheyAre) {
    struct Case {
        const char* name;
        bool reachable;
        std::string ad;
        int videoStatus;
        Status expected;
        const char* log;
    };
    const Case cases[] = {
        {"offline", false, AdReply("/v/promo.mp4"), 200, Status::Offline, nullptr},
        {"no ad", true, AdReply("/v/promo.mp4", "x", false), 200, Status::Loading, "Ad for this app not find!"},
        {"download fails", true, AdReply("/v/promo.mp4"), 500, Status::Offline, "HTTP error 500"},
    };
    for (const Case& c : cases) {
        PlayerWorld w;
        w.world.engine().application().reachabilityProbe = [&c] {
            return c.reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                               : engine::NetworkReachability::NotReachable;
        };
        w.ServeAd(c.ad);
        // Replaces the video reply set up by the constructor, so that the last case can fail at
        // the download.
        w.server.Reply("/promo/v/promo.mp4", c.videoStatus, PromoVideo(), "video/mp4");
        w.PlayAndSettle();
        EXPECT_EQ(BrindleMore::CrossPromoStatus, c.expected) << c.name;
        EXPECT_FALSE(w.panel()->activeSelf()) << c.name;
        // A file left by a failed download would be taken for a stored video at the next showing.
        EXPECT_FALSE(std::filesystem::exists(w.Cached("promo.mp4"))) << c.name;
        if (c.log) {
            EXPECT_TRUE(w.world.LogContains(c.log)) << c.name;
        }
        // Without a network not even the location lookup is sent.
        if (!c.reachable) {
            EXPECT_TRUE(w.server.requests().empty()) << c.name;
        }
    }
}

TEST(BrindleMore, ClickReportsAndOpensTheTarget) {
    PlayerWorld w;
    // Before any ad: an empty address (not opened) and a report with empty values.
    w.player->Click();
    w.Settle();
    const auto first = w.server.RequestsTo("/promo/cpc/");
    ASSERT_EQ(first.size(), 1u);
    // No lookup has run yet, so the address and country are empty, but their parameters are still
    // sent in the usual order.
    EXPECT_EQ(first[0].target, std::string("/promo/cpc/") + kApp + "?campaignId=&to=&ip=&geo=&os=android");
    EXPECT_TRUE(w.opened.empty());

    w.ServeAd(AdReply("/v/promo.mp4"));
    w.PlayAndSettle();
    w.player->Click();
    w.Settle();
    // The ad gives the target in percent form; it is decoded before opening, and the report below
    // carries the same address.
    EXPECT_EQ(w.opened, std::vector<std::string>{"https://play.example/gardens"});
    const auto clicks = w.server.RequestsTo("/promo/cpc/");
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[1].params.find("campaignId")->second, "9");
    EXPECT_EQ(clicks[1].params.find("to")->second, "https://play.example/gardens");
}

}  // namespace
