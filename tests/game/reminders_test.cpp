/*
 * Checks the local notifications the game schedules when the player leaves it, using a service
 * that records them. The fixture installs the service and the language before the controllers
 * start, because the start registers the channel and withdraws what is pending.
 * LaunchNotifications replaces the pending list with three reminders in a fixed order, and the
 * third one's delay is worked out from the stored date of the last reward.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/formatting/date_text.hpp"
#include "device/notifications/x_notifications.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/recording_notifications.hpp"
#include "harness/test_world.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "text/localization/localization_controller.hpp"

using engine::PrefsStore;
using Kestrix::Device::xNotifications;

namespace {

constexpr std::int64_t kHour = 3600;

class RemindersTest : public ::testing::Test {
protected:
    RemindersTest() {
        engine::Notifications::SetService(service);
        PrefsStore::SetInt("CurrentLanguage", 0);
        world.engine().CreateObject("Localization")->AddComponent<LocalizationController>();
    }

    GameController* StartControllers() {
        engine::GameObject* controllers = world.engine().CreateObject("Controllers");
        // Both components are added while the object is inactive, so neither starts up before the
        // other exists.
        controllers->SetActive(false);
        auto* game = controllers->AddComponent<GameController>();
        controllers->AddComponent<UiController>();
        controllers->SetActive(true);
        world.RunFrames(1);
        return game;
    }

    void LastRewardAgo(std::int64_t seconds) {
        // The stored text holds whole seconds, so the reward can lie up to a second further back
        // than asked and an exact hour count falls just short.
        PrefsStore::SetString(GameController::kLastRewardDateKey,
                              core::FormatDateTime(world.engine().Now().AddSeconds(-seconds)));
    }

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    std::shared_ptr<testing_support::RecordingNotifications> service =
        std::make_shared<testing_support::RecordingNotifications>();
};

TEST_F(RemindersTest, StartingRegistersTheChannelAndWithdrawsEveryReminder) {
    // An empty entry gives the start something to withdraw.
    service->pending.push_back({});
    StartControllers();
    ASSERT_EQ(service->channels.size(), 1u);
    const engine::NotificationChannel& channel = service->channels[0];
    EXPECT_EQ(channel.id, world.engine().application().identifier + "_notifications");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);
    EXPECT_FALSE(channel.canBypassDnd || channel.canShowBadge || channel.enableLights || channel.enableVibration);
    EXPECT_TRUE(service->pending.empty());
}

TEST_F(RemindersTest, LeavingSchedulesTheThreeRemindersInOrder) {
    GameController* game = StartControllers();
    LastRewardAgo(2 * kHour);
    game->LaunchNotifications();
    // The list keeps the order of scheduling, not of firing: the second entry is due first, after
    // one hour.
    ASSERT_EQ(service->pending.size(), 3u);
    const struct {
        const char* title;
        const char* text;
        std::int64_t delay;
    } expected[] = {
        {"Your Gallery is waiting for you!", "Come back, collect your earnings and keep painting!", 12 * kHour},
        {"Your offline Paint has maxed out!", "Come to collect your income", kHour},
        // 22 hours to go, less the part of this second already gone: 21 whole hours.
        {"Free reward!", "Your daily reward is ready to collect!", 21 * kHour},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::LocalNotification& n = service->pending[i];
        EXPECT_EQ(n.title, expected[i].title);
        EXPECT_EQ(n.text, expected[i].text);
        EXPECT_EQ(n.delaySeconds, expected[i].delay);
        EXPECT_EQ(n.fireTime, world.engine().Now().AddSeconds(expected[i].delay));
        EXPECT_EQ(n.largeIcon, "icon_0");
        EXPECT_EQ(n.smallIcon, "icon_1");
        EXPECT_EQ(n.channel, xNotifications::NOTIFIC_CHANNEL);
    }
}

TEST_F(RemindersTest, TheDailyReminderComesWhenTheNextRewardIsDue) {
    struct Case {
        const char* name;
        std::int64_t lastRewardAgo;  // negative: no date stored
        std::int64_t delayHours;
    };
    // The delay is 24 hours less the age, with minutes dropped toward zero: 13 h 10 min gives 13
    // and 30 min gives 0. For an age of 77 hours the rest is -53 hours, which is -2 days and -5
    // hours, and the days are left out.
    const Case cases[] = {
        {"10 h 50 min ago: 13 h 10 min to go", 10 * kHour + 50 * 60, 13},
        {"30 min before it is due", 23 * kHour + 30 * 60, 0},
        {"3 days 5 hours ago: overdue, the hours part only", 3 * 24 * kHour + 5 * kHour, -5},
        {"nothing stored: a day from now, just under", -1, 23},
    };
    GameController* game = StartControllers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.lastRewardAgo < 0) {
            // Clears the date left by the case before.
            PrefsStore::DeleteAll();
        } else {
            LastRewardAgo(c.lastRewardAgo);
        }
        game->LaunchNotifications();
        ASSERT_EQ(service->pending.size(), 3u);
        EXPECT_EQ(service->pending[2].delaySeconds, c.delayHours * kHour);
    }
}

TEST_F(RemindersTest, AnUnreadableRewardDateLeavesNoReminderAndSaysWhy) {
    GameController* game = StartControllers();
    // Fills the list first, so the empty list below also shows that a failed call withdraws the
    // earlier reminders.
    game->LaunchNotifications();
    PrefsStore::SetString(GameController::kLastRewardDateKey, "yesterday-ish");
    game->LaunchNotifications();
    EXPECT_TRUE(service->pending.empty());
    EXPECT_TRUE(world.LogContains("\"yesterday-ish\" cannot be read"));
}

TEST_F(RemindersTest, PausingThenQuittingLeavesOnlyTheLastThree) {
    StartControllers();
    world.engine().SendPause(true);
    world.Advance(5);
    world.engine().SendQuit();
    ASSERT_EQ(service->pending.size(), 3u);
    EXPECT_GE(service->cancels, 3);
    // The hour runs from the quit; a reminder left from the pause would fire five seconds sooner.
    EXPECT_EQ(service->pending[1].fireTime, world.engine().Now().AddSeconds(kHour));
}

}  // namespace
