// The backup commands of the program: listing, and a restore that is refused
// while a game runs on the data folder and works once it is gone (even killed).

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"

namespace {

using app_testing::ChildProcess;
using app_testing::RunCommand;
using app_testing::WaitForText;
using namespace std::chrono_literals;

const app_testing::EnvironmentChanges kQuiet{{"SDL_AUDIODRIVER", "dummy"}, {"DISPLAY", std::nullopt}};

std::string FirstBackup(const std::string& listing) {
    const auto at = listing.find("prefs-");
    return at == std::string::npos ? "" : listing.substr(at, listing.find(' ', at) - at);
}

TEST(StoreCommands, ARestoreIsRefusedWhileTheGameRunsAndWorksAfterItWasKilled) {
    testing_support::TempDir dir;
    const std::string data = (dir / "data").string();
    // Two short runs: the second one's start backs up what the first saved.
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(RunCommand({BRUSHWORK_BINARY, "--headless", "--quit-after", "2", "--data-dir", data}, kQuiet, 30s).status, 0);
    }
    const auto listing = RunCommand({BRUSHWORK_BINARY, "--list-backups", "--data-dir", data}, kQuiet);
    ASSERT_EQ(listing.status, 0);
    const std::string backup = FirstBackup(listing.output);
    ASSERT_FALSE(backup.empty()) << listing.output;
    EXPECT_NE(listing.output.find(" values"), std::string::npos) << listing.output;

    std::filesystem::remove(dir / "data" / "brushwork.log");  // so the wait below sees this run's lines
    auto game = ChildProcess::Start({BRUSHWORK_BINARY, "--headless", "--data-dir", data}, kQuiet, dir / "game.txt");
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(WaitForText(dir / "data" / "brushwork.log", "Backup: ", 10s));
    const auto refused = RunCommand({BRUSHWORK_BINARY, "--restore-backup", backup, "--data-dir", data}, kQuiet);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("Brushwork is running on " + data + "; quit the game first"), std::string::npos)
        << refused.output;

    game->Signal(SIGKILL);
    ASSERT_TRUE(game->WaitForExit(10s));
    const auto restored = RunCommand({BRUSHWORK_BINARY, "--restore-backup", backup, "--data-dir", data}, kQuiet);
    EXPECT_EQ(restored.status, 0) << restored.output;
    EXPECT_NE(restored.output.find("Restored " + backup + "; the store before it was kept as prefs-"), std::string::npos)
        << restored.output;

    const auto path = RunCommand({BRUSHWORK_BINARY, "--restore-backup", "../prefs.sqlite", "--data-dir", data}, kQuiet);
    EXPECT_EQ(path.status, 1);
    EXPECT_NE(path.output.find("is not a backup name"), std::string::npos) << path.output;
}

}  // namespace
