#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "production/level_progress.hpp"
#include "production/ui_party_container.hpp"
#include "scenes/game_scenes.hpp"

namespace {

// A new player who never taps for money and buys, one point at a time, the
// cheapest slot upgrade they can afford as soon as they can, at most once per
// 0.2 s (the pace of holding a button). The pace is set for a player who uses
// the buy quantity well (20 to 40 minutes for the first picture, measured by
// the play simulator); one who never touches it must not be faster.
class PaceTest : public ::testing::Test {
protected:
    PaceTest() {
        world.frameTime = 0.2f;
        world.engine().application().reachabilityProbe = [] { return engine::NetworkReachability::NotReachable; };
        scenes::RegisterGameScenes(world.engine());
    }
    static UiPartyContainer* CheapestOpenSlot(const std::vector<engine::Ref<UiPartyContainer>>& slots) {
        UiPartyContainer* cheapest = nullptr;
        for (const auto& slot : slots) {
            if (slot->curProgres >= slot->maxProgres || !slot->CheckeOpened()) continue;
            slot->RefreshInfo();
            if (!cheapest || slot->curPrice < cheapest->curPrice) cheapest = slot.get();
        }
        return cheapest;
    }

    void BuyWhenAffordable(UiPartyContainer& slot) {
        if (GameController::curMoney <= static_cast<double>(slot.curPrice)) return;
        // The player opens the slot's tab first; its row then knows it can be bought.
        if (!slot.gameObject()->activeInHierarchy()) {
            UiController::Instance->ChoiseParty(slot.id_party);
            world.RunFrames(1);
        }
        if (slot._canUpgrade) slot.Upgrade();
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
};

TEST_F(PaceTest, OnePointAtATimeTheFirstPictureTakesLongerThanFortyMinutes) {
    world.engine().LoadScene("Main");
    world.Advance(0.5);
    const auto& slots = UiController::allUiPartyContainers.at(0);
    constexpr double kGiveUpSeconds = 40 * 60;
    while (production::LevelProgressPercent(slots) < production::kLevelFinishedPercent && world.engine().time().time < kGiveUpSeconds) {
        if (UiPartyContainer* slot = CheapestOpenSlot(slots)) BuyWhenAffordable(*slot);
        world.RunFrames(1);
    }
    const double minutes = world.engine().time().time / 60.0;
    std::printf("The first picture took %.1f game minutes (%.0f purchases)\n", minutes, [&] {
        float purchases = 0;
        for (const auto& slot : slots) purchases += slot->lvl;
        return static_cast<double>(purchases);
    }());
    EXPECT_LT(production::LevelProgressPercent(slots), production::kLevelFinishedPercent)
        << "finished in " << minutes << " minutes";
    EXPECT_GT(slots.at(0)->lvl, 100) << "the player kept buying all along";
}

}  // namespace
