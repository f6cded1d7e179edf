// The play simulator: a short run of the real game played by the bot, and the
// command line that starts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"

using app_testing::ReadFile;
using app_testing::RunCommand;
using testing_support::TempDir;
using namespace std::chrono_literals;

namespace {

const app_testing::EnvironmentChanges kHeadless{{"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", std::nullopt}};

// The summary's rows by their first two fields ("picture\t0" -> the rest).
std::map<std::string, std::string> SummaryRows(const std::filesystem::path& file) {
    // A line "purchases\t57" is stored as "purchases" -> "57", and "picture\t0\t1800" as
    // "picture\t0" -> "1800", which keeps the rows of different pictures apart. Lines without a
    // tab are skipped, and a repeated key keeps its last value.
    std::map<std::string, std::string> rows;
    std::istringstream in(ReadFile(file));
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find('\t');
        if (first == std::string::npos) continue;
        const auto second = line.find('\t', first + 1);
        if (second == std::string::npos) {
            rows[line.substr(0, first)] = line.substr(first + 1);
        } else {
            rows[line.substr(0, second)] = line.substr(second + 1);
        }
    }
    return rows;
}

TEST(PlaySimulator, TheBestPlayerFinishesTheFirstPictureInTwentyToFortyMinutes) {
    TempDir report;
    // 45 minutes of game time: a few seconds at the simulator's coarse frames.
    const auto run =
        RunCommand({BRUSHWORK_BINARY, "--simulate", "best", "--days", "0.03125", "--report", report.path().string()},
                   kHeadless, 120s);
    ASSERT_EQ(run.status, 0) << run.output;

    const auto rows = SummaryRows(report / "best-summary.tsv");
    ASSERT_TRUE(rows.count("picture\t0")) << "picture 0 was not finished in 45 minutes\n" << run.output;
    const double seconds = std::stod(rows.at("picture\t0"));
    EXPECT_GE(seconds, 20 * 60) << run.output;
    EXPECT_LE(seconds, 40 * 60) << run.output;
    EXPECT_EQ(rows.at("finite"), "1");
    // The bot bought through the buttons: every purchase shows in the wallet's samples.
    EXPECT_GT(std::stol(rows.at("purchases")), 0);
    // It tapped while it waited and caught the fly boxes that passed (one every minute or so).
    EXPECT_GT(std::stol(rows.at("taps")), 20);
    EXPECT_GE(std::stol(rows.at("fly_boxes")), 20);
    const std::string csv = ReadFile(report / "best.csv");
    EXPECT_EQ(csv.rfind("time_s,money,income_per_s,level,picture_percent,prestige,purchases\n", 0), 0u);
    EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 40);
}

// The name becomes the last part of the test's name through the lambda given at the instantiation.
// GoogleTest wants it unique and free of spaces and punctuation, so the readable text belongs in
// the message.
struct BadCommand {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

class PlaySimulatorCommandLine : public ::testing::TestWithParam<BadCommand> {};

TEST_P(PlaySimulatorCommandLine, RefusesWithAMessage) {
    std::vector<std::string> command{BRUSHWORK_BINARY};
    command.insert(command.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto run = RunCommand(command, kHeadless);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Options, PlaySimulatorCommandLine,
    ::testing::Values(
        BadCommand{"UnknownStrategy", {"--simulate", "fastest"}, "cheapest, best, best-ads or idle"},
        BadCommand{"NoDays", {"--simulate", "best", "--days", "0"}, "--days must be above 0"},
        BadCommand{"WordForSeed", {"--simulate", "best", "--seed", "x"}, "--seed needs a whole number"},
        BadCommand{"WithScreenshot", {"--simulate", "best", "--screenshot", "a.png"}, "--simulate draws nothing"}),
    [](const ::testing::TestParamInfo<BadCommand>& param) { return std::string(param.param.name); });

TEST(PlaySimulator, KeepsAwayFromAnExistingGame) {
    TempDir data;
    // The unnamed stream is destroyed at the end of this statement, which writes and closes the
    // file before the program starts.
    std::ofstream(data / "prefs.sqlite") << "a player's saves";
    const auto run = RunCommand(
        {BRUSHWORK_BINARY, "--simulate", "best", "--days", "0.001", "--data-dir", data.path().string()}, kHeadless);
    // The options are valid and the refusal depends on what the folder holds, hence 1 and not 2.
    // The file isn't a real database, so comparing its text afterwards shows that it was neither
    // replaced nor rewritten.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("already holds one"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile(data / "prefs.sqlite"), "a player's saves");
}

}  // namespace
