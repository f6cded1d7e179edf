#pragma once
// Finds out from which country the device is online: a lookup asks the
// country service (a setting, "/services/countryLookupUrl") for the device's
// public address and country code, keeps them for the run in Info and the
// code in the store ("LastGeoCode").

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/component.hpp"
#include "platform/timed_task.hpp"

namespace Brindlewerk::GEO {

class GEO : public engine::Behaviour<GEO> {
public:
    enum class GEOCode : std::int32_t { ANY = 0, EN = 1, CH = 2 };

    struct GEOInfoItems {
        std::string IP;    // "ip"
        std::string Code;  // "country_code"
    };
    struct GEOInfoRoot {
        GEOInfoItems Data;  // "ip"

        // The reply {"ip": {"ip": …, "country_code": …}}; nothing when it is not a JSON object.
        static std::optional<GEOInfoRoot> FromJson(std::string_view text);
    };

    static constexpr const char* kLastGeoCodeKey = "LastGeoCode";

    static GEOInfoRoot Info;
    static GEO* Instance();

    static std::string LastGeoCode();
    static void SetLastGeoCode(const std::string& code);
    static std::string ServiceAddress();
    static bool IsCountry(GEOCode Code);
    static const char* NameOf(GEOCode Code);

    // Starts the lookup and returns at once; Callback (possibly empty) runs when it ends.
    void Launch(std::function<void()> Callback);

    void Awake() override;

private:
    engine::TimedTask Lookup(std::function<void()> callback);
};

}  // namespace Brindlewerk::GEO
