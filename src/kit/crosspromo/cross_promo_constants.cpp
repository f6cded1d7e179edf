/*
 * Looks both service addresses up in the deployment settings on each call and caches neither.
 */
#include "kit/crosspromo/cross_promo_constants.hpp"

#include "platform/desktop_ads/deployment_settings.hpp"

namespace Brindlewerk::CrossPromo::Core {

std::string CrossPromoConstants::ServerAdress() {
    // Callers add their own "/", so trailing ones are stripped here: "base//" becomes "base", and
    // "/" becomes empty.
    std::string address = desktop_ads::DeploymentSettings::Text("/services/crossPromotionUrl");
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

std::string CrossPromoConstants::GeoServiceAdress() {
    return desktop_ads::DeploymentSettings::Text("/services/crossPromotionGeoUrl");
}

}  // namespace Brindlewerk::CrossPromo::Core
