#pragma once
// Asks the player to rate the game: the prompt panel opens about 2 minutes
// into the first run and about 4 minutes into a run (of the first run or a
// later one), at most twice over the game's life. Rating opens the game's
// page and ends the prompts for good. The timer counts real time.

#include <cstdint>

#include "platform/component.hpp"

class RateUsController : public engine::Behaviour<RateUsController> {
public:
    static constexpr const char* kShownKey = "howPanelRateUsShowen";
    static constexpr const char* kStorePageSetting = "/services/storePageUrl";
    static constexpr float kFirstPrompt = 120;
    static constexpr float kSecondPrompt = 240;

    // Set by the scene; its buttons call SetRate and NotSetRate.
    engine::Ref<engine::GameObject> panelRateUs;

    float timer = 0;
    std::int32_t howPanelRateUsShowen = 0;

    void Start() override;

    void SetRate();
    void NotSetRate();

private:
    engine::TimedTask Timer();
    void OpenPanel();
    void ClosePanel();
};
