/*
 * Forwards ad requests to the one mediation adapter it owns. Each request first tests that an
 * adapter is installed, then runs inside Guarded, which turns a thrown std::exception into a log
 * line. Requests are not queued, so one made before Init is lost.
 */
#include "kit/ads/ads.hpp"

#include <exception>
#include <utility>

#include "platform/engine.hpp"
#include "platform/log.hpp"

namespace Brindle::Ads {

std::unique_ptr<Ads::IAdsMediation> Ads::_mediation;

namespace {

// An adapter's error must not end the game: it is logged and the request dropped.
template <typename Request>
void Guarded(Request&& request) {
    try {
        request();
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
    }
}

}  // namespace

void Ads::Init(std::unique_ptr<IAdsMediation> mediation) { _mediation = std::move(mediation); }

void Ads::Show(AdType adType) {
    if (_mediation) Guarded([&] { _mediation->Show(adType); });
}

// With no adapter the callback is discarded without being run, so callers must not wait for it.
void Ads::Show(AdType adType, Callback onCompleted) {
    if (_mediation) Guarded([&] { _mediation->Show(adType, std::move(onCompleted)); });
}

void Ads::Show(AdType adType, Callback onCompleted, Callback onClosed) {
    if (_mediation) Guarded([&] { _mediation->Show(adType, std::move(onCompleted), std::move(onClosed)); });
}

void Ads::HideBanner() {
    if (_mediation) Guarded([&] { _mediation->HideBanner(); });
}

void Ads::ShowDebug() {
    if (_mediation) Guarded([&] { _mediation->ShowDebug(); });
}

bool Ads::Loaded(AdType adType) {
    // Asked first, so the adapter is not consulted while offline.
    if (engine::Engine::Current().application().internetReachability() == engine::NetworkReachability::NotReachable)
        return false;
    if (!_mediation) return false;
    // Stays false if the adapter throws, so an error counts as not loaded.
    bool loaded = false;
    Guarded([&] { loaded = _mediation->Loaded(adType); });
    return loaded;
}

void Ads::Reset() { _mediation.reset(); }

std::string Ads::AdTypeName(AdType adType) {
    switch (adType) {
        case AdType::Banner: return "Banner";
        case AdType::Interstitial: return "Interstitial";
        case AdType::RewardedVideo: return "RewardedVideo";
    }
    // Reached by values outside the enumeration: a cast 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(adType));
}

}  // namespace Brindle::Ads
