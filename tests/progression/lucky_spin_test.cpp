/*
 * Checks the lucky wheel in two layers: first the functions that draw a pick in degrees and turn a
 * final angle into a prize, then the controller inside the loaded Main scene. Random answers are
 * scripted, so a scene test fills the answers, opens the window, turns the wheel, runs frames
 * until it stops and then takes the reward. A scripted pick is a sector index i, which stands for
 * (i + 1) * 30 degrees. The spin counters, gems and boost time are static, so the tests set or
 * read them around the step they check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>

#include "game/game_controller.hpp"
#include "platform/engine.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/ads/ads_controller.hpp"
#include "progression/progression_fixture.hpp"
#include "progression/spin/lucky_spin_controller.hpp"
#include "progression/spin/spin_sectors.hpp"

using engine::PrefsStore;
using progression::DrawSpinPick;
using progression_testing::ProgressionSceneTest;

namespace {

// Answers the draws from a script, and counts them.
struct ScriptedRandom {
    // Used from front to back, one per draw. Once the script runs out, a draw answers the lower
    // bound of its range.
    std::deque<std::int32_t> answers;
    int draws = 0;
    progression::RandomRange Source() {
        // The function holds a pointer to this object, so the object must stay alive and in place
        // while the function is in use. Answers assigned later are still seen.
        return [this](std::int32_t min, std::int32_t max) {
            ++draws;
            const std::int32_t answer = answers.empty() ? min : answers.front();
            if (!answers.empty()) answers.pop_front();
            // The range excludes max, so a scripted index that does not fit the asked range fails
            // at the draw itself.
            EXPECT_GE(answer, min);
            EXPECT_LT(answer, max);
            return answer;
        };
    }
};

constexpr std::int32_t kIndexOf60 = 1;   // the free turn redrawn
constexpr std::int32_t kIndexOf270 = 8;  // 12 gems
constexpr std::int32_t kIndexOf90 = 2;   // speed boost +500 s

TEST(SpinDrawTest, AFreeTurnIsDrawnAgainByTheTurnsTaken) {
    struct Case {
        std::int32_t countTurned;
        std::deque<std::int32_t> answers;
        float pick;
        int draws;
    };
    // The rule changes between 100 and 101 turns taken. At 100 a free turn costs one more pick. At
    // 101 a chance draw comes first: answers 1, 0, 2 mean 60 degrees, chance missed, then 90
    // degrees, three draws in all, while 1, 1 keeps the 60 after two.
    const Case cases[] = {
        {100, {kIndexOf60, kIndexOf60}, 60, 2},  // the second pick stands, even a free turn again
        {100, {kIndexOf60, kIndexOf270}, 270, 2},
        {101, {kIndexOf60, 1}, 60, 2},              // the 1-in-100000 chance keeps it
        {101, {kIndexOf60, 0, kIndexOf90}, 90, 3},  // otherwise a second pick decides
        {101, {kIndexOf270}, 270, 1},
    };
    for (const Case& c : cases) {
        // A new script for each case starts the draw count at zero again.
        ScriptedRandom random{c.answers};
        EXPECT_EQ(DrawSpinPick(c.countTurned, random.Source()), c.pick) << c.countTurned << " " << c.answers.size();
        EXPECT_EQ(random.draws, c.draws);
    }
}

TEST(SpinDrawTest, LandingValuesPointAtTheirPrizes) {
    using Kind = progression::SpinPrizeKind;
    struct Case {
        float pick;
        float landing;
        Kind kind;
        float value;
    };
    const Case cases[] = {{360, 0, Kind::TimeTravel, 200},    {30, -30, Kind::Gems, 3},
                          {60, -60, Kind::FreeTurn, 1},       {90, -90, Kind::SpeedBoost, 500},
                          {240, -240, Kind::TimeTravel, 700}, {270, -270, Kind::Gems, 12},
                          {330, -330, Kind::SpeedBoost, 100}};
    for (const Case& c : cases) {
        // The argument has the form of the wheel's final angle: negative, with the extra turns
        // added to the pick. A pick of 360 completes a full turn and lands on 0, not -360, while
        // 30 lands on -30.
        const float landing = progression::LandingValue(-(c.pick + progression::kSpinExtraDegrees));
        EXPECT_EQ(landing, c.landing) << c.pick;
        EXPECT_EQ(progression::PrizeAt(landing).kind, c.kind) << c.pick;
        EXPECT_EQ(progression::PrizeAt(landing).value, c.value) << c.pick;
    }
}

class LuckySpinTest : public ProgressionSceneTest {
protected:
    void SetUp() override {
        Load();
        // The scripted source has to be in place before a wheel turns. It is set after Load, so
        // draws made while the scene starts would not count, and a test may still fill the answers
        // later.
        LuckySpinController::random = random.Source();
    }
    static LuckySpinController& Spin() { return *LuckySpinController::Instance; }
    // Physics steps until the wheel stops (at most 5 s).
    void TurnUntilStopped() {
        // 300 frames cover the 5 s, so a frame is a sixtieth of a second. The cap keeps a wheel
        // that never stops from hanging the test; the checks after the call then fail.
        for (int frame = 0; frame < 300 && Spin()._isStarted; ++frame) world.RunFrames(1);
    }

    ScriptedRandom random;
};

TEST_F(LuckySpinTest, AFirstStartOffersOneFreeTurn) {
    EXPECT_EQ(LuckySpinController::howSpin, 1);
    Spin().OpenWinow();
    EXPECT_EQ(Spin().spin_bt_text->text(), "1 Spin");
    EXPECT_FALSE(Active(Spin()._adsIcon.get()));
    world.Advance(0.8);
    EXPECT_EQ(Spin().counterSpin_text->text(), "1");
    EXPECT_TRUE(Active(Spin().counterSpin_text->gameObject()->parent()));
}

TEST_F(LuckySpinTest, TheWheelStopsAtFourSecondsOnTheLandingValuePlusWholeTurns) {
    random.answers = {kIndexOf90};
    Spin().OpenWinow();
    Spin().TurnWheel();
    EXPECT_EQ(LuckySpinController::howSpin, 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PrefsStore::GetInt("howSpin", -1), 0);
    EXPECT_EQ(PrefsStore::GetInt("countTurned"), 1);
    // A pick of 90 plus five whole turns: -(90 + 1800) = -1890.
    EXPECT_FLOAT_EQ(Spin()._finalAngle, -1890);
    const double start = world.engine().time().time;
    Spin().TurnWheel();  // ignored while turning
    // A second accepted turn would have drawn again, so the draw count shows that the call was
    // ignored.
    EXPECT_EQ(random.draws, 1);
    TurnUntilStopped();
    EXPECT_NEAR(world.engine().time().time - start, 4.0, 0.05);
    EXPECT_FLOAT_EQ(Spin()._currentLerpRotationTime, 4);
    // On stopping, the start angle becomes the landing value without the whole turns, ready for
    // the next turn: -1890 becomes -90.
    EXPECT_FLOAT_EQ(Spin()._startAngle, -90);
    EXPECT_EQ(std::fmod(Spin()._finalAngle - Spin()._startAngle, 360.0f), 0) << "whole turns";
    const float z = Spin().spinGO->transform().localEulerAngles().z;
    // The same direction can read as -90 or as 270. The remainder folds whole turns away, so 270 -
    // (-90) = 360 counts as no difference.
    EXPECT_NEAR(std::remainder(z - Spin()._startAngle, 360.0f), 0, 0.05f) << z;
    EXPECT_TRUE(Active(Spin().x2RewardPanel.get()));
    // Read before the reward is taken, since the prize adds to whatever boost time is already
    // left.
    const float boost = AdsController::curTimeX2Speed;
    Spin().GetReward();
    EXPECT_FLOAT_EQ(AdsController::curTimeX2Speed, boost + 500);
    EXPECT_TRUE(Active(Spin().luckySpin_youwin_Panel.get()));
    EXPECT_FALSE(Spin().IsOpen());
}

TEST_F(LuckySpinTest, ADoubledTwelveGemPrizeSendsTwentyFourGems) {
    random.answers = {kIndexOf270};
    Spin().OpenWinow();
    Spin().TurnWheel();
    TurnUntilStopped();
    // Taken after the turn and before the ad, so that the 24 gems are measured from the moment of
    // the reward: 12 from the sector, times 2.
    const std::int32_t gems = GameController::curGems;
    Spin().GetRewardX2();
    EXPECT_FALSE(Active(Spin().x2RewardPanel.get()));
    ASSERT_TRUE(video->Finish());
    EXPECT_EQ(LuckySpinController::kofReward, 2);
    EXPECT_EQ(Spin().luckySpin_youwin_Text->text(), "You won!\n 24 Gems");
    EXPECT_EQ(GameController::curGems, gems) << "paid as the gems arrive";
    // Closing the panel starts the payment, and the gems arrive over the next seconds, hence the
    // wait before they are counted.
    Spin().CloseYouWinPanel();
    world.Advance(4);
    EXPECT_EQ(GameController::curGems, gems + 24);
    // A second close must find nothing left to pay.
    Spin().CloseYouWinPanel();
    world.Advance(4);
    EXPECT_EQ(GameController::curGems, gems + 24) << "paid once";
}

TEST_F(LuckySpinTest, TimeTravelPrizesGoStraightToTheTravelAndDoubleThroughTheAd) {
    struct Case {
        std::int32_t index;
        bool doubled;
        double seconds;
    };
    constexpr std::int32_t kIndexOf360 = 11;
    constexpr std::int32_t kIndexOf240 = 7;
    // Index 11 is 360 degrees, which lands on 0 and gives 200 s, or 400 s doubled. Index 7 is 240
    // degrees and gives 700 s, or 1400 s doubled.
    for (const Case c : {Case{kIndexOf360, false, 200}, Case{kIndexOf360, true, 400}, Case{kIndexOf240, true, 1400}}) {
        // The previous round used up the spin, and with an empty counter TurnWheel would wait for
        // an ad.
        LuckySpinController::howSpin = 1;
        random.answers = {c.index};
        Spin().OpenWinow();
        Spin().TurnWheel();
        TurnUntilStopped();
        if (c.doubled) {
            Spin().GetRewardX2();
            ASSERT_TRUE(video->Finish());
        } else {
            Spin().GetReward();
        }
        EXPECT_EQ(AdsController::Instance->tempSecTimeTrevel, c.seconds) << c.index;
        EXPECT_TRUE(AdsController::Instance->animState) << "the travel runs at once";
        EXPECT_FALSE(Active(Spin().luckySpin_youwin_Panel.get())) << "no final panel for a travel";
        // Lets the travel play and takes its award before the next round starts another.
        world.Advance(5);
        AdsController::Instance->GetAward();
    }
}

TEST_F(LuckySpinTest, AnEmptyCounterTurnsThroughAnAdOrFiveGems) {
    // Two answers are enough: only the ad's turn and the first gem turn get as far as a draw.
    random.answers = {kIndexOf90, kIndexOf90};
    LuckySpinController::howSpin = 0;
    Spin().OpenWinow();
    EXPECT_EQ(Spin().spin_bt_text->text(), "Free");
    EXPECT_TRUE(Active(Spin()._adsIcon.get()));
    EXPECT_TRUE(Active(Spin().spin_diamonds_bt.get()));
    Spin().TurnWheel();
    EXPECT_FALSE(Spin()._isStarted) << "waits for the ad";
    ASSERT_TRUE(video->Finish());
    EXPECT_TRUE(Spin()._isStarted);
    // The count of turns taken stays as it was, unlike after a turn from the counter or one bought
    // with gems.
    EXPECT_EQ(LuckySpinController::countTurned, 0) << "an ad's turn is not counted";
    TurnUntilStopped();
    Spin().GetReward();
    Spin().CloseYouWinPanel();

    LuckySpinController::howSpin = 0;
    // Seven gems pay for one turn at 5 and leave 2, too few for the second attempt below.
    GameController::curGems = 7;
    Spin().OpenWinow();
    Spin().GetSpinWithGems();
    EXPECT_EQ(GameController::curGems, 2);
    EXPECT_TRUE(Spin()._isStarted);
    EXPECT_EQ(LuckySpinController::howSpin, 0);
    EXPECT_EQ(LuckySpinController::countTurned, 1);
    TurnUntilStopped();
    Spin().GetReward();
    Spin().CloseYouWinPanel();

    LuckySpinController::howSpin = 0;
    Spin().OpenWinow();
    // With 2 gems the purchase is refused: nothing is taken, the spin window closes and the offer
    // to buy more opens instead.
    Spin().GetSpinWithGems();
    EXPECT_TRUE(Active(AdsController::Instance->buymoreWindow.get()));
    EXPECT_FALSE(Spin().IsOpen());
    EXPECT_EQ(GameController::curGems, 2);

    // With no ad loaded and no spin left, the button leads to the connection window instead of a
    // turn.
    video->ready = false;
    Spin().OpenWinow();
    Spin().TurnWheel();
    EXPECT_TRUE(Active(AdsController::Instance->noInternet_window.get()));
}

}  // namespace
