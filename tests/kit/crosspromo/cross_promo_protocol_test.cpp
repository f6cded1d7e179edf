/*
 * Checks the requests behind cross-promotion one at a time, without the panel or a video. A bare
 * player object runs each request as a task, and the world waits for it to finish before the next
 * begins. The requests share static data: the location lookup fills the values that later requests
 * send, and the ad request sets the current ad that impressions and clicks report on. The last
 * tests read replies and query strings directly, with no server involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/crosspromo/brindle_more.hpp"
#include "kit/crosspromo/cross_promo_classes.hpp"
#include "kit/crosspromo/cross_promo_server.hpp"
#include "kit/services/kit_world.hpp"
#include "platform/engine.hpp"

using Brindlewerk::CrossPromo::BrindleMore;
using Brindlewerk::CrossPromo::Core::CrossPromoClasses;
using Brindlewerk::CrossPromo::Core::CrossPromoServer;
using testing_support::KitWorld;

namespace {

constexpr const char* kApp = "com.brushwork.idle";
// The extra member "isp" is there to be ignored; the other three are what the lookup keeps.
constexpr const char* kGeoReply = R"({"status": "success", "countryCode": "DE", "query": "203.0.113.7", "isp": "x"})";

// A world with a player to run the requests on.
struct ProtocolWorld : KitWorld {
    ProtocolWorld() {
        player = world.engine().CreateObject("Player")->AddComponent<BrindleMore>();
        server.Reply("/geo/ip", 200, kGeoReply);
    }
    // Waits until the task's requests are done, so that calls in a row run strictly in order.
    void Run(engine::TimedTask task) {
        player->StartTask(std::move(task));
        Settle();
    }
    // Returns the raw targets, where the order and encoding of parameters can be seen; the decoded
    // parameters of a request show neither.
    std::vector<std::string> Targets(const std::string& prefix) const {
        std::vector<std::string> targets;
        for (const auto& request : server.RequestsTo(prefix)) targets.push_back(request.target);
        return targets;
    }
    BrindleMore* player = nullptr;
};

TEST(CrossPromoProtocol, TheThreeRequestsCarryTheirParametersInOrder) {
    ProtocolWorld w;
    w.server.Reply(
        std::string("/promo/ad/") + kApp, 200,
        R"({"success": true, "impUrl": "?campaignId=42", "clickUrl": "to=https://play.example/store?id=x&y z",
                       "data": {"videoUrl": "/v/promo.mp4", "adTitle": "Gardens", "adButton": "Play"}})");
    // The lookup must come first, because the ad request sends the address and country it found.
    w.Run(CrossPromoServer::UserDevice::GetGeoInformation());
    w.Run(CrossPromoServer::Interaction::GetAd(*w.player));
    ASSERT_TRUE(BrindleMore::CurrentAd);
    // The click URL's "to" ends at its first "&": that is how a query string reads.
    EXPECT_EQ(BrindleMore::CurrentAd->TargetAppURL(), "https://play.example/store?id=x");
    // With the target in percent form its own & no longer ends the value, so the whole address
    // survives.
    BrindleMore::CurrentAd->ClickURL = "to=" + std::string("https%3A%2F%2Fplay.example%2Fstore%3Fid%3Dx%26y%20z");
    w.Run(CrossPromoServer::Analytics::SendImpression());
    w.Run(CrossPromoServer::Analytics::SendClick());

    const std::string device = "ip=203.0.113.7&geo=DE&os=android";
    EXPECT_EQ(w.Targets("/promo/ad/"), std::vector<std::string>{std::string("/promo/ad/") + kApp + "?" + device});
    EXPECT_EQ(w.Targets("/promo/cpm/"),
              std::vector<std::string>{std::string("/promo/cpm/") + kApp + "?campaignId=42&" + device});
    // The target is decoded and then encoded anew, not copied: the space came in as "%20" and goes
    // out as "+".
    EXPECT_EQ(
        w.Targets("/promo/cpc/"),
        std::vector<std::string>{std::string("/promo/cpc/") + kApp +
                                 "?campaignId=42&to=https%3A%2F%2Fplay.example%2Fstore%3Fid%3Dx%26y+z&" + device});
    const auto clicks = w.server.RequestsTo("/promo/cpc/");
    ASSERT_EQ(clicks.size(), 1u);
    // Campaign, target, address, country and system make five; an unencoded & in the target would
    // add a sixth.
    EXPECT_EQ(clicks[0].params.size(), 5u);
    EXPECT_EQ(clicks[0].params.find("to")->second, "https://play.example/store?id=x&y z");
    EXPECT_TRUE(
        w.world.LogContains(std::string("Server Request: ") + w.server.base() + "/promo/ad/" + kApp + "?" + device));
    EXPECT_TRUE(w.world.LogContains("Server Responce: {\"success\": true"));
}

TEST(CrossPromoProtocol, GeolocationIsAskedOncePerRunAndFallsBackAfterAFailure) {
    ProtocolWorld w;
    w.server.Reply("/geo/ip", 503, "down");
    w.Run(CrossPromoServer::UserDevice::GetGeoInformation());
    // The failed first lookup counts as the one for this run, so the second call sends nothing and
    // the fallback values stay.
    w.Run(CrossPromoServer::UserDevice::GetGeoInformation());
    EXPECT_EQ(w.server.RequestsTo("/geo/ip").size(), 1u);
    ASSERT_TRUE(CrossPromoServer::Analytics::UserGeoData);
    EXPECT_EQ(CrossPromoServer::Analytics::UserGeoData->Status, "Error");
    EXPECT_EQ(CrossPromoServer::Analytics::UserGeoData->CountryCode, "None");
    EXPECT_EQ(CrossPromoServer::Analytics::UserGeoData->IpAddress, "0.0.0.0");
    EXPECT_TRUE(w.world.LogContains("HTTP error 503"));

    // The fallback values are sent like real ones, so an ad can still be requested without a known
    // location.
    w.Run(CrossPromoServer::Interaction::GetAd(*w.player));
    EXPECT_EQ(w.Targets("/promo/ad/"),
              std::vector<std::string>{std::string("/promo/ad/") + kApp + "?ip=0.0.0.0&geo=None&os=android"});
}

TEST(CrossPromoProtocol, RemoteValuesCannotAddParametersOrChangeThePath) {
    ProtocolWorld w;
    // The country holds path and query characters and the address tries to bring in its own "os"
    // parameter. Encoded, both must arrive as plain values, leaving three parameters and the path
    // unchanged.
    w.server.Reply("/geo/ip", 200, R"({"status": "success", "countryCode": "DE/../x?", "query": "1.2.3.4&os=ios#"})");
    w.Run(CrossPromoServer::UserDevice::GetGeoInformation());
    w.Run(CrossPromoServer::Interaction::GetAd(*w.player));
    const auto ads = w.server.RequestsTo("/promo/ad/");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].path, std::string("/promo/ad/") + kApp);
    EXPECT_EQ(ads[0].params.size(), 3u);
    EXPECT_EQ(ads[0].params.find("ip")->second, "1.2.3.4&os=ios#");
    EXPECT_EQ(ads[0].params.find("geo")->second, "DE/../x?");
    EXPECT_EQ(ads[0].params.find("os")->second, "android");
}

TEST(CrossPromoProtocol, AnImpressionWithoutCampaignSendsAnEmptyOne) {
    ProtocolWorld w;
    w.Run(CrossPromoServer::UserDevice::GetGeoInformation());
    // The ad is set by hand, so no ad request is needed. Its address has no campaignId, and the
    // parameter must then be sent empty, not dropped.
    BrindleMore::CurrentAd = CrossPromoClasses::AdPreset{};
    BrindleMore::CurrentAd->ImpressionURL = "?other=1";
    w.Run(CrossPromoServer::Analytics::SendImpression());
    EXPECT_EQ(w.Targets("/promo/cpm/"), std::vector<std::string>{std::string("/promo/cpm/") + kApp +
                                                                 "?campaignId=&ip=203.0.113.7&geo=DE&os=android"});
}

TEST(CrossPromoProtocol, FailedRequestsLogTheirKindAndSkipTheCallback) {
    ProtocolWorld w;
    int calls = 0;
    const auto count = [&calls](const std::string&) { ++calls; };
    // No reply is registered for this path, so the request fails although the server is running.
    w.Run(CrossPromoServer::Interaction::Send("missing/", std::nullopt, count));
    EXPECT_EQ(calls, 0);
    // The logged word separates two kinds of failure: "True" when a server answered with an error,
    // "False" when none could be reached.
    EXPECT_TRUE(w.Logged("True"));
    EXPECT_FALSE(w.Logged("False"));

    w.server.Reply(std::string("/promo/ok/") + kApp, 200, "fine");
    w.Run(CrossPromoServer::Interaction::Send("ok/", std::nullopt, count));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.Logged("Server Responce: fine"));

    std::string closedPort;
    {
        // Starting a server and letting it go out of scope yields an address where nothing listens
        // any more, so the next request cannot connect.
        testing_support::LoopbackServer gone;
        closedPort = gone.base();
    }
    w.WriteSettings(closedPort);
    w.Run(CrossPromoServer::Interaction::Send("ok/", std::nullopt, count));
    // Still 1: the count comes from the successful request alone.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.Logged("False"));
}

TEST(CrossPromoProtocol, AnUnreadableAdReplyCountsAsFailedAndKeepsTheEarlierAd) {
    ProtocolWorld w;
    CrossPromoClasses::AdPreset earlier;
    earlier.Success = true;
    earlier.Content.GameTitle = "Earlier";
    BrindleMore::CurrentAd = earlier;
    // The status is 200, so the transfer itself succeeds and only reading the body fails. The
    // current ad may be replaced only after a reply has been read.
    w.server.Reply(std::string("/promo/ad/") + kApp, 200, "<html>oops</html>");
    w.Run(CrossPromoServer::Interaction::GetAd(*w.player));
    ASSERT_TRUE(BrindleMore::CurrentAd);
    EXPECT_EQ(BrindleMore::CurrentAd->Content.GameTitle, "Earlier");
    EXPECT_TRUE(w.world.LogContains("not a JSON object"));
}

TEST(CrossPromoClasses, RepliesAreReadByMemberName) {
    struct Case {
        const char* reply;
        bool parsed;
        bool success;
        const char* title;
    };
    // A reply fails to parse only when it is not a complete JSON object. Inside an object, a
    // missing member or one of the wrong type falls back to its default: the string "true" is not
    // the boolean, so success reads false, and the title stays empty when "data" is no object.
    const Case cases[] = {
        {R"({"success": true, "data": {"adTitle": "Gardens"}})", true, true, "Gardens"},
        {R"({"success": false, "data": {"adTitle": "Gardens"}})", true, false, "Gardens"},
        {R"({"data": {"adTitle": "Gardens", "extra": 1}, "other": []})", true, false, "Gardens"},
        {R"({"success": "true", "data": "not an object"})", true, false, ""},
        {R"([{"success": true}])", false, false, ""},
        {R"({"success": tru)", false, false, ""},
        {"", false, false, ""},
    };
    for (const Case& c : cases) {
        const auto ad = CrossPromoClasses::AdPreset::FromJson(c.reply);
        ASSERT_EQ(ad.has_value(), c.parsed) << c.reply;
        // A reply that was rightly refused has no members to compare.
        if (!ad) continue;
        EXPECT_EQ(ad->Success, c.success) << c.reply;
        EXPECT_EQ(ad->Content.GameTitle, c.title) << c.reply;
    }
    const auto geo =
        CrossPromoClasses::GeoData::FromJson(R"({"status": "success", "countryCode": "FR", "query": "::1"})");
    ASSERT_TRUE(geo);
    EXPECT_EQ(geo->Status, CrossPromoClasses::GeoData::Success);
    EXPECT_EQ(geo->CountryCode, "FR");
    EXPECT_EQ(geo->IpAddress, "::1");
}

TEST(CrossPromoClasses, CampaignAndTargetAreReadFromTheirQueryStrings) {
    CrossPromoClasses::AdPreset ad;
    // "%2B" decodes to a plus sign, giving "7+1"; a bare plus in a query string would read as a
    // space.
    ad.ImpressionURL = "?campaignId=7%2B1&x=2";
    // This address has no leading question mark and "to" is not its first parameter, yet it must
    // still be found.
    ad.ClickURL = "a=1&to=https%3A%2F%2Fplay.example%2Fapp%3Fid%3D3";
    EXPECT_EQ(ad.CampaignID(), "7+1");
    EXPECT_EQ(ad.TargetAppURL(), "https://play.example/app?id=3");
    ad.ImpressionURL = "";
    // A missing campaign gives no value here; turning that into an empty parameter is left to the
    // request.
    EXPECT_FALSE(ad.CampaignID());
}

}  // namespace
