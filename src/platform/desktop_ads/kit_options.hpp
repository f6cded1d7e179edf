#pragma once
// What the game tells the ad kit about its account and which ad kinds it uses.

#include <functional>
#include <string>

namespace desktop_ads {

struct KitOptions {
    // The ad account's application key; without one the kit loads no ads.
    std::string appKey;
    bool debugLog = true;
    bool enableBanner = true;
    bool enableInterstitial = true;
    bool enableRewardVideo = true;
};

// Looks a text up by dictionary key; the kit's panels show what it returns.
using Translator = std::function<std::string(const std::string&)>;

}  // namespace desktop_ads
