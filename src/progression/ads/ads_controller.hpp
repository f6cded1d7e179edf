#pragma once
// The game's side of advertising: starts the ad services when the main scene
// starts (the loader waits for that while online). Every ad goes through the
// Brindle::Ads facade.

#include <optional>

#include "kit/ads/ads_startup.hpp"
#include "platform/component.hpp"

class AdsController : public engine::Behaviour<AdsController> {
public:
    static engine::Ref<AdsController> Instance;
    // Seconds of speed boost left; not saved.
    static float curTimeX2Speed;

    bool CanCloseLoader() const { return _startup && _startup->CanCloseLoader(); }
    void LaunchSDKs();
    void InitAds(bool gdprOk);
    void UpdateGDPRSettings();

    void Awake() override;
    void Start() override;
    // The speed boost runs down and sets the income multiplier's boost term.
    void Update() override;

private:
    std::optional<Brindle::Ads::AdsStartup> _startup;
};
