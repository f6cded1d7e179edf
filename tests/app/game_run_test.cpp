// The real program: started, shown offscreen in three languages, killed.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/sdl/png_file.hpp"

using app_testing::ReadFile;
using app_testing::RunCommand;
using testing_support::TempDir;
using namespace std::chrono_literals;

namespace {

// Pixels in the top bar's money area that are dark like the money text.
int DarkTextPixels(const engine::sdl::RgbaImage& image) {
    // The box is 240 × 60 pixels with its upper edges excluded, so the result lies between 0 and
    // 14400. The comparison is a bool added as 0 or 1: (60, 80, 100) counts, (60, 110, 100)
    // doesn't, since the green limit is strict.
    int count = 0;
    for (int y = 20; y < 80; ++y) {
        for (int x = 90; x < 330; ++x) {
            const auto p = image.At(x, y);
            count += p[0] < 90 && p[1] < 110 && p[2] < 130;
        }
    }
    return count;
}

// The game without a window, once it has saved for the first time.
std::unique_ptr<app_testing::ChildProcess> StartHeadlessGame(const TempDir& data) {
    auto game = app_testing::ChildProcess::Start({BRUSHWORK_BINARY, "--headless", "--data-dir", data.path().string()},
                                                 {{"SDL_AUDIODRIVER", "dummy"}}, data / "run.log");
    // Looks up to 50 times, 0.1 s apart, for the log SQLite keeps beside a store in WAL mode. A
    // game that failed to start ends the loop at once and goes back as null, which callers must
    // check. If five seconds pass without the file, the game is returned all the same.
    for (int i = 0; game && i < 50 && !std::filesystem::exists(data / "prefs.sqlite-wal"); ++i) usleep(100000);
    return game;
}

class GameRun : public ::testing::TestWithParam<const char*> {};

TEST_P(GameRun, AfterFiveSecondsTheCountersShowTheGrowingWallet) {
    TempDir data;
    const std::string locale = GetParam();
    const auto shot = std::filesystem::path(BRUSHWORK_ARTIFACTS_DIR) / ("game-after-5s-" + locale + ".png");
    std::filesystem::create_directories(shot.parent_path());
    // LC_ALL and LC_MESSAGES outrank LANG under POSIX, so both are unset; a value inherited from
    // the developer's shell could otherwise put every run in the same language.
    const auto run = RunCommand(
        {BRUSHWORK_BINARY, "--screenshot", shot.string(), "--after", "5", "--data-dir", data.path().string()},
        {{"LANG", locale + ".UTF-8"}, {"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt},
         {"SDL_AUDIODRIVER", "dummy"}},
        60s);
    const std::string& log = run.output;
    ASSERT_EQ(run.status, 0) << log;
    EXPECT_EQ(log.find("no font has the character"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;

    const auto image = engine::sdl::LoadPng(shot);
    ASSERT_TRUE(image) << shot;
    EXPECT_GT(DarkTextPixels(*image), 200) << "the money is written in the top bar";

    engine::PrefsStore::Open(data / "prefs.sqlite");
    // The wallet is stored as text. With the key missing, "0" still parses and then fails the
    // comparison.
    EXPECT_GT(std::stod(engine::PrefsStore::GetString("curMoney", "0")), 1000.0);
    engine::PrefsStore::Close();
}

// The locale goes into both LANG and the screenshot's name, so the runs don't overwrite each
// other's picture.
INSTANTIATE_TEST_SUITE_P(Languages, GameRun, ::testing::Values("en_US", "de_DE", "ja_JP"));

TEST(GameRunKilled, ASigkilledGameLosesAtMostItsLastTick) {
    TempDir data;
    auto game = StartHeadlessGame(data);
    ASSERT_NE(game, nullptr);
    // Headless frames run as fast as they can: a second of wall time is many ticks.
    usleep(500000);
    game->Signal(SIGKILL);
    // SIGKILL can't be caught, so no quit code runs and the store holds just what was written
    // before it. The expected status is 128 + 9 = 137; a 0 would mean the game had ended by itself
    // first.
    EXPECT_EQ(game->WaitForExit(10s), 128 + SIGKILL);

    engine::PrefsStore::Open(data / "prefs.sqlite");
    const double money = std::stod(engine::PrefsStore::GetString("curMoney", "0"));
    engine::PrefsStore::Close();
    EXPECT_GT(money, 1020.0) << "ticks were saved while it ran";
    // A wallet of 1370 leaves 350, a multiple of 10, and passes; 1375 leaves 5 and fails.
    // Comparing exactly works because doubles hold whole numbers of this size without rounding.
    EXPECT_EQ(std::fmod(money - 1020.0, 10.0), 0.0) << "the store holds a whole tick, never a torn one";
    EXPECT_EQ(ReadFile(data / "run.log").find("moved aside"), std::string::npos);
}

}  // namespace

namespace {

TEST(CommandLine, HelpListsEveryOptionAndBadOptionsExitWithTwo) {
    const auto help = RunCommand({BRUSHWORK_BINARY, "--help"}, {}, 10s);
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--data-dir", "--headless", "--frame-time", "--quit-after", "--screenshot", "--after",
                               "--dev", "--list-backups", "--restore-backup", "--export-save", "--import-save", "--version",
                               "--help"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // The two number options fail differently: one gets a word, the other stands last with nothing
    // after it. In the final two cases the refusal is about the combination, not about a value.
    const Case cases[] = {{{"--bogus"}, "Unknown option \"--bogus\""},
                          {{"--frame-time", "fast"}, "--frame-time needs a number of seconds"},
                          {{"--quit-after"}, "--quit-after needs a number of seconds"},
                          {{"--data-dir"}, "--data-dir needs a value"},
                          {{"--restore-backup"}, "--restore-backup needs a value"},
                          {{"--list-backups", "--restore-backup", "x"}, "each run on their own"},
                          {{"--export-save", "a.json", "--import-save", "b.json"}, "each run on their own"}};
    for (const auto& c : cases) {
        std::vector<std::string> command{BRUSHWORK_BINARY};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const auto run = RunCommand(command, {}, 10s);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

class GameRunSignalled : public ::testing::TestWithParam<int> {};

// Unlike SIGKILL, these signals can be handled, so a status of 0 instead of 128 plus the signal
// number shows that the game shut itself down.
TEST_P(GameRunSignalled, QuitsThroughTheNormalPathAndKeepsTheLeaveTime) {
    TempDir data;
    auto game = StartHeadlessGame(data);
    ASSERT_NE(game, nullptr);
    usleep(300000);
    game->Signal(GetParam());
    EXPECT_EQ(game->WaitForExit(10s), 0);

    EXPECT_NE(ReadFile(data / "brushwork.log").find("Brushwork stopped"), std::string::npos);
    engine::PrefsStore::Open(data / "prefs.sqlite");
    EXPECT_TRUE(engine::PrefsStore::HasKey("timeWhenClose")) << "the quit handlers ran";
    engine::PrefsStore::Close();
}

INSTANTIATE_TEST_SUITE_P(Signals, GameRunSignalled, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
