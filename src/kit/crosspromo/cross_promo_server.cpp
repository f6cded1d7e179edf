/*
 * Carries the traffic of the ad protocol: it finds the device's location, fetches an ad into
 * BrindleMore::CurrentAd and reports impressions and clicks under that ad's campaign. Ad requests
 * and reports go through Send, while the geolocation request goes out directly. Send reads
 * Analytics::UserGeoData, so GetGeoInformation has to end first if "ip" and "geo" are to be
 * filled. Failures are logged and not returned; a caller learns of them from the shared state.
 */
#include "kit/crosspromo/cross_promo_server.hpp"

#include "kit/crosspromo/brindle_more.hpp"
#include "kit/crosspromo/cross_promo_constants.hpp"
#include "kit/crosspromo/task_wait.hpp"
#include "platform/engine.hpp"
#include "platform/http/http_request.hpp"
#include "platform/log.hpp"

namespace Brindlewerk::CrossPromo::Core {
namespace {

using engine::Log;
namespace http = engine::http;

CrossPromoClasses::GeoData FallbackGeoData() { return {"Error", "None", "0.0.0.0"}; }

// Empty when there is no ad or its impression query has no "campaignId"; the report then still
// goes out, with an empty value.
std::string CurrentCampaign() {
    const auto& ad = BrindleMore::CurrentAd;
    return ad ? ad->CampaignID().value_or("") : "";
}

// Starts a report on the player; without one there is nothing to run it on.
void Report(const char* branch, CrossPromoServer::Params parameters) {
    BrindleMore* player = BrindleMore::Instance();
    if (!player) {
        Log::Warning(std::string("Cross-promotion: no player to send the ") + branch + " report from");
        return;
    }
    // The request runs as a task of the player, so the SendImpression or SendClick task that
    // called this ends without waiting for the reply.
    player->StartTask(CrossPromoServer::Interaction::Send(branch, std::move(parameters), {}));
}

}  // namespace

std::optional<CrossPromoClasses::GeoData> CrossPromoServer::Analytics::UserGeoData;

engine::TimedTask CrossPromoServer::UserDevice::GetGeoInformation() {
    // The fallback record counts as filled too, so a failed lookup is not repeated later in the
    // run.
    if (Analytics::UserGeoData) co_return;
    const auto request = http::Request::Get(CrossPromoConstants::GeoServiceAdress());
    co_await http::WaitFor(request);
    if (request->result() != http::Result::Success) {
        Log::Info(request->error());
    } else if (auto geo = CrossPromoClasses::GeoData::FromJson(request->text())) {
        Analytics::UserGeoData = std::move(*geo);
    } else {
        Log::Warning("Cross-promotion: the geolocation reply is not a JSON object");
    }
    Log::Info(request->text());
    // Reached after success and failure alike; the field is still empty only when the request
    // failed or its reply was not an object.
    if (!Analytics::UserGeoData) Analytics::UserGeoData = FallbackGeoData();
}

engine::TimedTask CrossPromoServer::Interaction::Send(std::string Branch, std::optional<Params> parameters,
                                                      ReplyCallback Callback) {
    Params pairs = parameters ? std::move(*parameters) : Params{};
    // Before the lookup has ended this is an empty record, and the request goes out with empty
    // "ip" and "geo" values.
    const CrossPromoClasses::GeoData geo = Analytics::UserGeoData.value_or(CrossPromoClasses::GeoData{});
    pairs.emplace_back("ip", geo.IpAddress);
    pairs.emplace_back("geo", geo.CountryCode);
    pairs.emplace_back("os", "android");
    // With base "B", branch "ad/" and identifier "app.id" the address begins "B/ad/app.id", and
    // the query follows. The slash after the branch comes from the branch constant.
    const std::string address = CrossPromoConstants::ServerAdress() + "/" + Branch +
                                engine::Engine::Current().application().identifier + http::BuildQuery(pairs);
    Log::Info("Server Request: " + address);
    const auto request = http::Request::Get(address);
    co_await http::WaitFor(request);
    if (request->result() != http::Result::Success) {
        Log::Info(request->isHttpError() ? "True" : "False");
        co_return;
    }
    // Called only for a successful reply, so a callback that never runs is the sign of a failed
    // request.
    if (Callback) Callback(request->text());
    Log::Info("Server Responce: " + request->text());
}

engine::TimedTask CrossPromoServer::Interaction::GetAd(BrindleMore& Shell) {
    static const ReplyCallback readAd = [](const std::string& reply) {
        if (auto ad = CrossPromoClasses::AdPreset::FromJson(reply)) {
            // CurrentAd is replaced only by a readable reply; after a failure it still holds
            // whatever ad it held before.
            BrindleMore::CurrentAd = std::move(*ad);
        } else {
            Log::Warning("Cross-promotion: the ad reply is not a JSON object; the request counts as failed");
        }
    };
    // Send runs as its own task on Shell and this one waits for its end, so CurrentAd is settled
    // once GetAd is over.
    co_await UntilEnded(Shell.StartTask(Send(CrossPromoConstants::AdBranch, std::nullopt, readAd)));
}

engine::TimedTask CrossPromoServer::Analytics::SendImpression() {
    // The campaign is copied into the parameters here, so a later change of CurrentAd does not
    // alter a report already started.
    Report(CrossPromoConstants::ImpressionBranch, {{"campaignId", CurrentCampaign()}});
    co_return;
}

engine::TimedTask CrossPromoServer::Analytics::SendClick() {
    const auto& ad = BrindleMore::CurrentAd;
    // Send form-URL-encodes every value, so "to" arrives encoded exactly once.
    Report(CrossPromoConstants::ClickBranch,
           {{"campaignId", CurrentCampaign()}, {"to", ad ? ad->TargetAppURL().value_or("") : ""}});
    co_return;
}

}  // namespace Brindlewerk::CrossPromo::Core
