// A game killed by the system (SIGKILL, power button on a phone) must find
// every saved value again, and an intact file.

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/log.hpp"
#include "harness/log_capture.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/prefs/raw_database.hpp"
#include "harness/temp_dir.hpp"

namespace {

using engine::PrefsStore;
using testing_support::LogCapture;
using prefs_test::RawDatabase;
using testing_support::TempDir;

// Exit code for a child whose work returned or could not signal. The parent accepts only a death
// by SIGKILL, so an exit with this code always fails the test.
constexpr int kChildFailed = 3;

// Runs `work` in a child process; `work` calls `ready` once it has done what the
// test needs, and the child is killed with SIGKILL `delayMicroseconds` after that.
void RunAndKill(const std::function<void(const std::function<void()>& ready)>& work, useconds_t delayMicroseconds) {
    // An SQLite connection must not be carried across a fork, so the store is closed while there
    // is still one process.
    PrefsStore::Close();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        engine::Log::SetQuiet(true);
        work([&] {
            const char byte = 'r';
            if (write(pipeEnds[1], &byte, 1) != 1) _exit(kChildFailed);
        });
        // Reached only when `work` returns, for example after a Save that failed. _exit skips the
        // exit handlers and buffers the child copied from the test runner.
        _exit(kChildFailed);
    }
    // The parent has to drop its own write end before it reads. A pipe reports its end only when
    // no write end is open, so otherwise a child that died early would leave the read waiting
    // forever.
    close(pipeEnds[1]);
    char byte = 0;
    const bool wasReady = read(pipeEnds[0], &byte, 1) == 1;
    close(pipeEnds[0]);
    if (wasReady) usleep(delayMicroseconds);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting reaps the child and makes sure it is gone, with its file locks, before the test
    // opens the same file.
    waitpid(child, &status, 0);
    ASSERT_TRUE(wasReady) << "the child failed before it was ready";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Reads the file over a connection of its own, so callers close the store first. The log must have
// been capturing since before the store was reopened, or an error from that Open would go unseen.
void ExpectIntactFile(const std::filesystem::path& file, const LogCapture& log) {
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(RawDatabase(file).QueryText("PRAGMA integrity_check"), "ok");
}

TEST(PrefsStoreCrash, AKilledProcessKeepsWhatItSavedAndLosesOnlyTheRest) {
    testing_support::TempDir folder;
    const auto file = folder / "prefs.sqlite";
    RunAndKill(
        [&](const std::function<void()>& ready) {
            PrefsStore::Open(file);
            PrefsStore::SetString("curMoney", "1.5E+16");
            PrefsStore::SetFloat("curMoneyInSecond", 12.5f);
            PrefsStore::SetInt("curGems", 40);
            if (!PrefsStore::Save()) return;
            // These two changes follow the last Save and exist only in the child's memory: 40 must
            // come back, not 41.
            PrefsStore::SetInt("curGems", 41);
            PrefsStore::SetString("unsaved", "lost");
            ready();
            // Stays alive until the kill; returning would end the child by _exit instead.
            for (;;) pause();
        },
        0);

    LogCapture log;
    PrefsStore::Open(file);
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "1.5E+16");
    EXPECT_EQ(PrefsStore::GetFloat("curMoneyInSecond"), 12.5f);
    EXPECT_EQ(PrefsStore::GetInt("curGems"), 40);
    EXPECT_FALSE(PrefsStore::HasKey("unsaved"));
    PrefsStore::Close();
    ExpectIntactFile(file, log);
}

TEST(PrefsStoreCrash, AKillInTheMiddleOfSavingLeavesWholeSaves) {
    testing_support::TempDir folder;
    const auto file = folder / "prefs.sqlite";
    constexpr int kRoundsBeforeReady = 50;
    RunAndKill(
        [&](const std::function<void()>& ready) {
            PrefsStore::Open(file);
            // The loop has no end of its own, so the kill, 2000 microseconds after round 50 was
            // saved, can land at any point of a later round.
            for (int round = 0;; ++round) {
                PrefsStore::SetInt("round", round);
                // All three values follow from the round number, so a file mixing two saves gives
                // itself away. Round 57, for instance, must come with 28.5 and "round 57".
                PrefsStore::SetFloat("half", round * 0.5f);
                PrefsStore::SetString("label", "round " + std::to_string(round));
                if (!PrefsStore::Save()) return;
                if (round == kRoundsBeforeReady) ready();
            }
        },
        2000);

    LogCapture log;
    PrefsStore::Open(file);
    // The default of -1 makes a lost key fail the next check. Later rounds than 50 are fine, since
    // the child went on saving after it signalled.
    const int round = PrefsStore::GetInt("round", -1);
    EXPECT_GE(round, kRoundsBeforeReady);
    EXPECT_EQ(PrefsStore::GetFloat("half"), round * 0.5f);
    EXPECT_EQ(PrefsStore::GetString("label"), "round " + std::to_string(round));
    PrefsStore::Close();
    ExpectIntactFile(file, log);
}

}  // namespace
