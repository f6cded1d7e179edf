#include "kit/crosspromo/cross_promo_constants.hpp"

#include "platform/adkit/deployment_settings.hpp"

namespace Brindlewerk::CrossPromo::Core {

std::string CrossPromoConstants::ServerAdress() {
    std::string address = adkit::DeploymentSettings::Text("/services/crossPromotionUrl");
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

std::string CrossPromoConstants::GeoServiceAdress() {
    return adkit::DeploymentSettings::Text("/services/crossPromotionGeoUrl");
}

}  // namespace Brindlewerk::CrossPromo::Core
