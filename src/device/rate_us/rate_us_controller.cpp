/*
 * Runs a one-second ticker that opens the prompt panel according to a saved count of showings.
 * OpenPanel raises and saves that count, and SetRate sets it to 2, which neither condition in
 * Timer accepts.
 */
#include "device/rate_us/rate_us_controller.hpp"

#include "platform/desktop_ads/deployment_settings.hpp"
#include "platform/engine.hpp"
#include "platform/prefs/prefs_store.hpp"

using engine::PrefsStore;

void RateUsController::Start() {
    howPanelRateUsShowen = PrefsStore::GetInt(kShownKey, 0);
    if (howPanelRateUsShowen <= 1) StartTask(Timer());
}

engine::TimedTask RateUsController::Timer() {
    while (true) {
        co_await engine::WaitForSecondsRealtime(1);
        timer += 1;
        // The comparison is strict, so with one-second steps the panel opens on tick 121. The
        // count is then 1, and the next line waits for tick 241.
        if (timer > kFirstPrompt && howPanelRateUsShowen <= 0) OpenPanel();
        if (timer > kSecondPrompt && howPanelRateUsShowen == 1) OpenPanel();
    }
}

void RateUsController::SetRate() {
    engine::Engine::Current().application().OpenURL(desktop_ads::DeploymentSettings::Text(kStorePageSetting));
    // Rating at the first prompt skips the count from 1 to 2, cancelling the second.
    howPanelRateUsShowen = 2;
    PrefsStore::SetInt(kShownKey, howPanelRateUsShowen);
    PrefsStore::Save();
    ClosePanel();
}

void RateUsController::NotSetRate() { ClosePanel(); }

void RateUsController::OpenPanel() {
    if (panelRateUs) panelRateUs->SetActive(true);
    ++howPanelRateUsShowen;
    PrefsStore::SetInt(kShownKey, howPanelRateUsShowen);
    PrefsStore::Save();
}

void RateUsController::ClosePanel() {
    if (panelRateUs) panelRateUs->SetActive(false);
}
