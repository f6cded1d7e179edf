/*
 * Restyles one calendar cell on widgets that may be absent, and gives no gift itself. Neither
 * method undoes the other: a cell made today's keeps its scale and day colour if it is later
 * marked claimed.
 */
#include "progression/daily/daily_reward_controller.hpp"

#include "platform/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

void DailyRewardController::ActiveYesterday() {
    if (infoText) infoText->gameObject()->SetActive(false);
    if (mainIco) mainIco->SetSprite(icoActive);
}

void DailyRewardController::ActiveToday() {
    if (infoText) infoText->SetColor(infoColorActive);
    if (dayText) dayText->SetColor(dayColorActive);
    transform().SetLocalScale({kTodayScale, kTodayScale, 0});
    if (!mainIco) return;
    switch (curTypeDaily) {
        case typeDaily::time_trevel: mainIco->SetSprite(icoActiveTimeTrevel); break;
        case typeDaily::x2_speed: mainIco->SetSprite(icoActiveX2Speed); break;
        case typeDaily::spins: mainIco->SetSprite(icoActiveSpin); break;
        case typeDaily::diamonds: mainIco->SetSprite(icoActiveDiamonds); break;
        // This kind has no active sprite, so the icon keeps the picture it already shows.
        case typeDaily::secret_picture: break;
    }
}

void DailyRewardController::RemapReferences(const engine::CloneContext& context) {
    context.Remap(mainIco);
    context.Remap(infoText);
    context.Remap(dayText);
}
