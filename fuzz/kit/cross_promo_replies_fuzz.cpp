// The cross-promotion server's ad reply and the geolocation reply, and the
// query strings the ad carries.

#include <string>

#include "fuzz_support.hpp"
#include "kit/crosspromo/brindle_more.hpp"
#include "kit/crosspromo/cross_promo_classes.hpp"

using Brindlewerk::CrossPromo::BrindleMore;
using Brindlewerk::CrossPromo::Core::CrossPromoClasses;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// The same bytes go to both reply parsers; the ad's query getters run only on input that parsed as
// an ad.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (const auto ad = CrossPromoClasses::AdPreset::FromJson(text)) {
        (void)ad->CampaignID();
        (void)ad->TargetAppURL();
        const std::string& path = ad->Content.VideoURL;
        if (BrindleMore::IsPlainVideoPath(path)) {
            // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is
            // taken as the name.
            const std::string name = path.substr(path.rfind('/') + 1);
            // The name is compared separately because a step at the end has no slash after it:
            // "/a/.." contains no "/../".
            fuzz::Check(path.find("/../") == std::string::npos && path.find("/./") == std::string::npos &&
                            name != "." && name != ".." && !name.empty() &&
                            name.size() <= BrindleMore::kMaxVideoNameLength,
                        "a plain video path steps nowhere and ends in a file name");
        }
    }
    (void)CrossPromoClasses::GeoData::FromJson(text);
    return 0;
}
