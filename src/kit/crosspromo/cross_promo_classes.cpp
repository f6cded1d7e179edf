/*
 * Turns JSON reply text into plain records without throwing on malformed input. Both FromJson
 * readers parse through ReadObject and then pick members through TextMember, so a missing or
 * mistyped text member becomes an empty string and not an error. The two query getters read their
 * value out of the stored URL text on each call and keep no copy of it.
 */
#include "kit/crosspromo/cross_promo_classes.hpp"

#include <nlohmann/json.hpp>

#include "platform/http/url_encoding.hpp"

namespace Brindlewerk::CrossPromo::Core {
namespace {

std::optional<nlohmann::json> ReadObject(std::string_view text) {
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which the next test catches.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

std::string TextMember(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<std::string> CrossPromoClasses::AdPreset::CampaignID() const {
    return engine::http::QueryValue(ImpressionURL, "campaignId");
}

std::optional<std::string> CrossPromoClasses::AdPreset::TargetAppURL() const {
    return engine::http::QueryValue(ClickURL, "to");
}

std::optional<CrossPromoClasses::AdPreset> CrossPromoClasses::AdPreset::FromJson(std::string_view text) {
    const auto json = ReadObject(text);
    if (!json) return std::nullopt;
    AdPreset ad;
    const auto success = json->find("success");
    // is_boolean has to come before get, which throws on another type. A reply with "success": 1
    // or "success": "true" therefore reads as false.
    ad.Success = success != json->end() && success->is_boolean() && success->get<bool>();
    ad.ImpressionURL = TextMember(*json, "impUrl");
    ad.ClickURL = TextMember(*json, "clickUrl");
    if (const auto data = json->find("data"); data != json->end() && data->is_object()) {
        ad.Content.VideoURL = TextMember(*data, "videoUrl");
        ad.Content.GameTitle = TextMember(*data, "adTitle");
        ad.Content.ButtonTitle = TextMember(*data, "adButton");
    }
    return ad;
}

std::optional<CrossPromoClasses::GeoData> CrossPromoClasses::GeoData::FromJson(std::string_view text) {
    const auto json = ReadObject(text);
    if (!json) return std::nullopt;
    GeoData geo;
    geo.Status = TextMember(*json, "status");
    geo.CountryCode = TextMember(*json, "countryCode");
    geo.IpAddress = TextMember(*json, "query");
    return geo;
}

}  // namespace Brindlewerk::CrossPromo::Core
