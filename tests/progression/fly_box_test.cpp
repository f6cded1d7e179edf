/*
 * Tests the flying bonus box through its cycle: a wait, a flight, the reward window, and a plain
 * or ad-multiplied payout. The bonus kinds rotate, and the last one is kept in LastBonusId and in
 * a preference, so a test picks the next bonus by setting the previous one. The amount is fixed
 * when the window opens and shared through RewardHooks::LastFlyReward. The next wait begins only
 * after the window has closed.
 */
#include <gtest/gtest.h>

#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/ads/reward_hooks.hpp"
#include "progression/flybox/fly_box.hpp"
#include "progression/progression_fixture.hpp"

using engine::PrefsStore;
using progression::FlyBox;
using progression_testing::ProgressionSceneTest;

namespace {

class FlyBoxTest : public ProgressionSceneTest {
protected:
    static FlyBox& Box() { return *FlyBox::Instance; }
    static bool Flying() { return Active(Box()._flyRewardObject->gameObject()); }
    // Runs until the box flies; returns the seconds it took (or more than limit).
    double WaitForBox(double limit) {
        // Time is read from the engine clock, so the result is in game seconds and precise to one
        // frame. If the box is already flying the loop does not run and the result is 0.
        const double start = world.engine().time().time;
        while (!Flying() && world.engine().time().time - start <= limit) world.RunFrames(1);
        return world.engine().time().time - start;
    }
};

TEST_F(FlyBoxTest, TheFirstBoxCarriesGemsAndTappingItHidesIt) {
    Load();
    // The longest wait is 75 seconds, and the limit of 76 leaves a second to spare. A timeout
    // returns more than the limit, so this assertion stops the test.
    ASSERT_LE(WaitForBox(76), 76);
    EXPECT_EQ(Box().LastBonusId->Value(), FlyBox::Gems);
    EXPECT_EQ(PrefsStore::GetInt("LastBonusId", -1), FlyBox::Gems);
    EXPECT_EQ(Box()._flyRewardIcon->sprite(), Box()._flyRewardIcons[FlyBox::Gems]);
    UiController::Instance->ShowFlyRewardWindow();
    world.RunFrames(2);
    EXPECT_FALSE(Flying());
    // The ad value is four times the plain one, 12 gems against 3.
    EXPECT_EQ(Box()._flyRewardWindowValue->text(), "+ 3");
    EXPECT_EQ(Box()._flyRewardWindowAdValue->text(), "12");
    EXPECT_TRUE(Active(Box()._flyRewardButtonIcons.front().get()));
    const std::int32_t gems = GameController::curGems;
    UiController::Instance->GetFlyReward();
    EXPECT_FALSE(Box().WindowShowing());
    world.Advance(4);
    EXPECT_EQ(GameController::curGems, gems + 3);
}

TEST_F(FlyBoxTest, TheMoneyBonusIsThirtySecondsOfIncomeAndFourTimesThroughTheAd) {
    // With gems stored as the last bonus, the first box after loading carries money. This has to
    // be written before Load().
    PrefsStore::SetInt("LastBonusId", FlyBox::Gems);
    Load();
    // The income is set before the window opens, since the amount is calculated then: 10 per
    // second for 30 seconds gives 300, and the ad makes it 1200.
    GameController::curMoneyInSecond = 10;
    ASSERT_LE(WaitForBox(76), 76);
    UiController::Instance->ShowFlyRewardWindow();
    EXPECT_EQ(progression::RewardHooks::LastFlyReward, 300);
    EXPECT_EQ(Box()._flyRewardWindowGetValue->text(), "300");
    EXPECT_EQ(Box()._flyRewardWindowX->text(), "X4");
    EXPECT_FALSE(Active(Box()._flyRewardButtonIcons.front().get()));
    const double money = GameController::curMoney;
    UiController::Instance->GetAdFlyReward();
    EXPECT_TRUE(Box().WindowShowing()) << "open during the ad";
    ASSERT_TRUE(video->Finish());
    EXPECT_DOUBLE_EQ(GameController::curMoney, money + 1200);
    EXPECT_FALSE(Box().WindowShowing());
}

TEST_F(FlyBoxTest, TheAdTriplesTheTapBoostAndQuadruplesTheTimeTravel) {
    struct Case {
        std::int32_t previous;
        std::int64_t plain;
        std::int64_t throughTheAd;
    };
    Load();
    // Each case names the bonus before the one wanted. After money comes the tap boost, 5 seconds
    // or 15 with the ad; after the tap boost comes time travel, 30 seconds or 120.
    for (const Case c : {Case{FlyBox::Money, 5, 15}, Case{FlyBox::TapBoost, 30, 120}}) {
        // Set while the cycle waits; the box that follows carries the next bonus.
        Box().LastBonusId->Value(c.previous);
        ASSERT_LE(WaitForBox(76), 76);
        UiController::Instance->ShowFlyRewardWindow();
        EXPECT_EQ(progression::RewardHooks::LastFlyReward, c.plain);
        UiController::Instance->GetAdFlyReward();
        ASSERT_TRUE(video->Finish());
        // The ad changes the shared reward itself, so code that reads it later sees the multiplied
        // amount.
        EXPECT_EQ(progression::RewardHooks::LastFlyReward, c.throughTheAd);
        EXPECT_FALSE(Box().WindowShowing());
        world.Advance(130);  // past this cycle's box, into the next wait
    }
    // The last case was the time travel, so its 120 seconds have reached the ads controller.
    EXPECT_EQ(AdsController::Instance->tempSecTimeTrevel, 120);
}

TEST_F(FlyBoxTest, ALargeIncomePaysWhatTheWindowShows) {
    PrefsStore::SetInt("LastBonusId", FlyBox::Gems);
    Load();
    // Thirty seconds of this income make 3,000,000,000, which is more than a 32-bit signed integer
    // can hold. The amount must stay in 64 bits here and after the multiplication by four.
    GameController::curMoneyInSecond = 1.0e8f;
    ASSERT_LE(WaitForBox(76), 76);
    UiController::Instance->ShowFlyRewardWindow();
    EXPECT_EQ(progression::RewardHooks::LastFlyReward, 3'000'000'000);
    const double money = GameController::curMoney;
    UiController::Instance->GetAdFlyReward();
    ASSERT_TRUE(video->Finish());
    EXPECT_DOUBLE_EQ(GameController::curMoney, money + 12'000'000'000.0);
}

TEST_F(FlyBoxTest, TheNextBoxComesFiftyOneToSeventyFiveSecondsAfterTheWindowCloses) {
    Load();
    ASSERT_LE(WaitForBox(76), 76);
    UiController::Instance->ShowFlyRewardWindow();
    // 200 seconds are far longer than any wait, so a cycle still running behind the window would
    // have sent a box by now.
    world.Advance(200);
    EXPECT_FALSE(Flying()) << "no cycle while the window is open";
    UiController::Instance->GetFlyReward();
    world.RunFrames(1);
    const double wait = WaitForBox(80);
    // The 0.05 on either side allows for the box appearing on a frame boundary rather than at the
    // exact moment.
    EXPECT_GE(wait, 51 - 0.05);
    EXPECT_LE(wait, 75 + 0.05);
    EXPECT_EQ(Box().LastBonusId->Value(), FlyBox::Money);
}

TEST_F(FlyBoxTest, WithoutAnAdNoBoxFliesYetTheRotationMovesOn) {
    Load();
    video->ready = false;
    world.Advance(160);
    EXPECT_FALSE(Flying());
    // The length of each wait varies, so the number of turns within 160 seconds is not fixed. At
    // least one has passed, hence the comparison with money, the kind that follows gems.
    EXPECT_GE(Box().LastBonusId->Value(), FlyBox::Money);
}

}  // namespace
