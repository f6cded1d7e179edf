/*
 * Checks how reminders become systemd user timers, and how they are kept in a file when that is
 * not possible. No timer is set: the fixture hands SystemdReminders a runner that records each
 * command and returns a chosen exit status, and a probe that says whether the user manager can be
 * reached. Tests then read the recorded commands, the reminder file or the log. The last test runs
 * real programs through RunProcess instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "harness/test_world.hpp"
#include "platform/notifications/systemd_reminders.hpp"

using engine::LocalNotification;
using engine::SystemdReminders;

namespace {

class SystemdRemindersTest : public ::testing::Test {
protected:
    // The runner captures this and writes to runs, so the returned object must not outlive the
    // fixture. An exit status other than 0 plays a manager that refuses the command.
    SystemdReminders Make(bool reachable, int exitStatus = 0) {
        return SystemdReminders({"com.example.game", "Game", "/opt/game/notifications",
                                 [this, exitStatus](const std::vector<std::string>& arguments) {
                                     runs.push_back(arguments);
                                     return exitStatus;
                                 },
                                 [reachable] { return reachable; }});
    }

    static LocalNotification Reminder(std::string title, std::int64_t delay) {
        LocalNotification n;
        n.title = std::move(title);
        n.text = "Come back";
        n.largeIcon = "icon_0";
        n.delaySeconds = delay;
        return n;
    }

    // Reads the file anew on each call, so it shows the state after the latest change. A missing
    // or broken file makes parse throw, which fails the test.
    nlohmann::json ReminderFile() const {
        std::ifstream in(world.dataDir() / engine::ReminderFile::kFileName);
        return nlohmann::json::parse(in);
    }

    testing_support::TestWorld world;
    std::vector<std::vector<std::string>> runs;
};

TEST_F(SystemdRemindersTest, EachReminderIsATransientUserTimerRunningTheNotifier) {
    SystemdReminders reminders = Make(true);
    // The title carries shell syntax and something that looks like an option, and both must arrive
    // as plain text. The delay of -5 in the next reminder is raised to 1 second.
    reminders.Schedule(Reminder("$(rm -rf ~); --help", 3600));
    reminders.Schedule(Reminder("Soon", -5));
    ASSERT_EQ(runs.size(), 2u);
    // Taken after both calls, because a further entry in runs could move its elements and leave
    // this reference dangling.
    const std::vector<std::string>& first = runs[0];
    EXPECT_EQ(first[0], "systemd-run");
    EXPECT_EQ(first[1], "--user");
    EXPECT_NE(std::find(first.begin(), first.end(), "--on-active=3600s"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "--unit=" + reminders.unitPrefix() + "1"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "--icon=/opt/game/notifications/icon_0.png"), first.end());
    // The texts travel as whole arguments after the end of the options, never through a shell.
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[first.size() - 3], "--");
    EXPECT_EQ(first[first.size() - 2], "$(rm -rf ~); --help");
    EXPECT_EQ(first.back(), "Come back");
    // Overdue: shown at once.
    EXPECT_NE(std::find(runs[1].begin(), runs[1].end(), "--on-active=1s"), runs[1].end());
    EXPECT_NE(std::find(runs[1].begin(), runs[1].end(), "--unit=" + reminders.unitPrefix() + "2"), runs[1].end());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // CancelAll depends on it, since its pattern is built on the same beginning.
    EXPECT_EQ(reminders.unitPrefix().rfind("com.example.game-reminder-", 0), 0u);
}

TEST_F(SystemdRemindersTest, CancellingStopsEveryTimerOfThisGameByName) {
    SystemdReminders reminders = Make(true);
    reminders.CancelAll();
    ASSERT_EQ(runs.size(), 1u);
    // No shell is involved, so the star reaches systemctl as it is, and systemctl matches it
    // against unit names. That stops timers whatever follows the fixed beginning of their names.
    EXPECT_EQ(runs[0],
              (std::vector<std::string>{"systemctl", "--user", "stop", "--", "com.example.game-reminder-*.timer"}));
}

TEST_F(SystemdRemindersTest, WithoutAUserManagerTheScheduleIsKeptInAFileAndThatIsSaidOnce) {
    SystemdReminders reminders = Make(false);
    reminders.Schedule(Reminder("One", 60));
    reminders.Schedule(Reminder("Two", 120));
    EXPECT_TRUE(runs.empty());
    // Two reminders, one warning: the fallback is reported the first time only.
    EXPECT_EQ(world.CountLogs(engine::LogLevel::Warning), 1);
    nlohmann::json file = ReminderFile();
    ASSERT_EQ(file["pending"].size(), 2u);
    EXPECT_EQ(file["pending"][1]["title"], "Two");
    // Without a manager, cancelling empties the pending list in the file and runs no command.
    reminders.CancelAll();
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(ReminderFile()["pending"].empty());
}

TEST_F(SystemdRemindersTest, AReminderTheManagerRefusesIsKeptInTheFile) {
    SystemdReminders reminders = Make(true, 1);
    reminders.Schedule(Reminder("One", 60));
    reminders.Schedule(Reminder("Two", 60));
    // After the first refusal the second reminder goes straight to the file without another
    // attempt, yet both are kept.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(ReminderFile()["pending"].size(), 2u);
    EXPECT_TRUE(world.LogContains("refused a reminder"));
}

}  // namespace

namespace {

// A program that cannot be started and an empty command both give -1, which keeps them apart from
// a program's own failure, such as the 1 from false. In the last call "check" becomes $0 and the
// text $1, so the script's comparison succeeds only if the argument arrived unchanged.
TEST(RunProcessTest, ArgumentsArriveVerbatimAndTheExitStatusComesBack) {
    EXPECT_EQ(engine::RunProcess({"true"}), 0);
    EXPECT_EQ(engine::RunProcess({"false"}), 1);
    EXPECT_EQ(engine::RunProcess({"no-such-program-anywhere"}), -1);
    EXPECT_EQ(engine::RunProcess({}), -1);
    // The program here is a shell only to look at its own argument: no shell parses it.
    EXPECT_EQ(engine::RunProcess({"sh", "-c", "test \"$1\" = 'a b; $(x) *'", "check", "a b; $(x) *"}), 0);
}

}  // namespace
