/*
 * Looks up the device's country and answers questions about it. Launch starts Lookup as a task of
 * this component; it fills the static Info, stores the country code in the preferences and then
 * runs the callback. IsCountry reads Info and, for CH, the system language, so answers that depend
 * on the country code are meaningful only after a lookup has ended. The code in the preferences
 * outlasts the run, but Info is not loaded from it.
 */
#include "kit/geo/geo.hpp"

#include <nlohmann/json.hpp>

#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/engine.hpp"
#include "platform/http/http_request.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace Brindlewerk::GEO {
namespace {

engine::Ref<GEO>& Current() {
    static engine::Ref<GEO> current;
    return current;
}

std::string TextMember(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

GEO::GEOInfoRoot GEO::Info;

GEO* GEO::Instance() { return Current().get(); }

// The assignment is unconditional, so the component that awoke last is the one Instance returns.
void GEO::Awake() { Current() = engine::Ref<GEO>(this); }

std::string GEO::LastGeoCode() { return engine::PrefsStore::GetString(kLastGeoCodeKey, "None"); }
void GEO::SetLastGeoCode(const std::string& code) { engine::PrefsStore::SetString(kLastGeoCodeKey, code); }
std::string GEO::ServiceAddress() { return desktop_ads::DeploymentSettings::Text("/services/countryLookupUrl"); }

// These names double as the country codes that IsCountry compares with the reply, so changing one
// changes which countries match.
const char* GEO::NameOf(GEOCode Code) {
    switch (Code) {
        case GEOCode::ANY: return "ANY";
        case GEOCode::EN: return "EN";
        case GEOCode::CH: return "CH";
    }
    return "";
}

bool GEO::IsCountry(GEOCode Code) {
    // A Chinese system language is enough for CH, so this can be true before a lookup or against
    // the country found.
    if (Code == GEOCode::CH) {
        const std::string& language = engine::Engine::Current().application().systemLanguage;
        if (language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional") return true;
    }
    return Code == GEOCode::ANY || Info.Data.Code == NameOf(Code);
}

std::optional<GEO::GEOInfoRoot> GEO::GEOInfoRoot::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    GEOInfoRoot root;
    // The outer "ip" is an object and the inner one is the address text. Without the outer object
    // the root is still returned, with both fields empty, and Lookup then falls back as for a
    // missing address.
    if (const auto inner = json.find("ip"); inner != json.end() && inner->is_object()) {
        root.Data.IP = TextMember(*inner, "ip");
        root.Data.Code = TextMember(*inner, "country_code");
    }
    return root;
}

void GEO::Launch(std::function<void()> Callback) { StartTask(Lookup(std::move(Callback))); }

engine::TimedTask GEO::Lookup(std::function<void()> callback) {
    const auto request = engine::http::Request::Get(ServiceAddress());
    co_await engine::http::WaitFor(request);
    if (request->result() != engine::http::Result::Success) {
        // A failed request leaves Info untouched, so the result of an earlier successful lookup
        // survives it.
        engine::Log::Info(request->error());
    } else if (auto reply = GEOInfoRoot::FromJson(request->text())) {
        Info.Data = std::move(reply->Data);
    } else {
        engine::Log::Warning("GEO: the country reply is not a JSON object; the lookup counts as failed");
    }
    engine::Log::Info(request->text());
    if (Info.Data.IP.empty()) Info.Data = {"0.0.0.0", "None"};
    SetLastGeoCode(Info.Data.Code);
    // Runs last and after failures too, so the callback finds Info and the stored code already
    // settled.
    if (callback) callback();
}

}  // namespace Brindlewerk::GEO
