#pragma once
// The constants of the cross-promotion protocol. The two addresses are
// deployment settings ("/services/crossPromotionUrl", "/services/crossPromotionGeoUrl").

#include <string>

namespace Brindlewerk::CrossPromo::Core {

struct CrossPromoConstants {
    static constexpr const char* AdBranch = "ad/";
    static constexpr const char* ImpressionBranch = "cpm/";
    static constexpr const char* ClickBranch = "cpc/";

    // The server's base address, without a trailing "/".
    static std::string ServerAdress();
    // The public IP-geolocation service asked before the first request.
    static std::string GeoServiceAdress();
};

}  // namespace Brindlewerk::CrossPromo::Core
