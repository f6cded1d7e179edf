#pragma once
// The records the cross-promotion replies are read into. Members of other
// names are ignored; a missing member, or one of another JSON type, leaves
// its field empty (false for Success). A reply that is not a JSON object
// reads as nothing, which callers treat as a failed request.

#include <optional>
#include <string>
#include <string_view>

namespace Brindlewerk::CrossPromo::Core {

struct CrossPromoClasses {
    struct AdDataPreset {
        std::string VideoURL;     // "videoUrl": the video's path on the server, from "/"
        std::string GameTitle;    // "adTitle"
        std::string ButtonTitle;  // "adButton"
    };

    struct AdPreset {
        bool Success = false;       // "success"
        std::string ImpressionURL;  // "impUrl": a query string carrying "campaignId"
        std::string ClickURL;       // "clickUrl": a query string carrying "to"
        AdDataPreset Content;       // "data"

        // The "campaignId" of ImpressionURL; nothing when it has none.
        std::optional<std::string> CampaignID() const;
        // The "to" of ClickURL; nothing when it has none.
        std::optional<std::string> TargetAppURL() const;

        static std::optional<AdPreset> FromJson(std::string_view text);
    };

    struct GeoData {
        static constexpr const char* Success = "success";

        std::string Status;       // "status"
        std::string CountryCode;  // "countryCode"
        std::string IpAddress;    // "query"

        static std::optional<GeoData> FromJson(std::string_view text);
    };
};

}  // namespace Brindlewerk::CrossPromo::Core
