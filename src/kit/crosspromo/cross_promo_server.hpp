#pragma once
// The requests of the cross-promotion protocol. Each returns a timed task for
// the caller to start (on the player component). Every request is an HTTP
// GET to ServerAdress + "/" + branch + application identifier + query; the
// query carries the given parameters, then "ip", "geo" and "os", each name
// and value form-URL-encoded so no value can add a parameter or change the path.

#include <functional>
#include <optional>
#include <string>

#include "kit/crosspromo/cross_promo_classes.hpp"
#include "platform/http/url_encoding.hpp"
#include "platform/timed_task.hpp"

namespace Brindlewerk::CrossPromo {
class BrindleMore;
}

namespace Brindlewerk::CrossPromo::Core {

struct CrossPromoServer {
    using Params = engine::http::QueryPairs;
    using ReplyCallback = std::function<void(const std::string& reply)>;

    struct UserDevice {
        // Fills Analytics::UserGeoData once per run (with "Error", "None", "0.0.0.0" after a failure).
        static engine::TimedTask GetGeoInformation();
    };

    struct Interaction {
        // One request; Callback hears the body of a successful reply.
        static engine::TimedTask Send(std::string Branch, std::optional<Params> parameters, ReplyCallback Callback);
        // The ad request; its reply becomes BrindleMore::CurrentAd. Runs Send on Shell.
        static engine::TimedTask GetAd(BrindleMore& Shell);
    };

    struct Analytics {
        static std::optional<CrossPromoClasses::GeoData> UserGeoData;

        // Fire and forget: the report runs on BrindleMore::Instance.
        static engine::TimedTask SendImpression();
        static engine::TimedTask SendClick();
    };
};

}  // namespace Brindlewerk::CrossPromo::Core
