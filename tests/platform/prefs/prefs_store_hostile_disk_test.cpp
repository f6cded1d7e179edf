// Saves on disks that fight back: a data folder or store file the player
// cannot write, and a disk with little room left.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "harness/log_capture.hpp"
#include "harness/temp_dir.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace {

using engine::LogLevel;
using engine::PrefsStore;
using testing_support::LogCapture;
using testing_support::TempDir;

// Root writes wherever it likes; without these capabilities it meets the
// permissions a player's own account meets.
void DropPermissionOverrides() {
    // A pid of 0 means the calling thread. Version 3 of the interface spreads the capabilities
    // over several 32-bit words, hence the array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    // All three capabilities have numbers below 32, so their bits lie in the first word. Clearing
    // the effective set is enough, as that is the one the kernel checks.
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[0].effective &= ~(1u << capability);
    }
    syscall(SYS_capset, &header, data);
}

// Runs `work` in a child process (so what it changes of the process stays
// there) and gives whether every expectation in it held.
bool RunInChild(const std::function<void()>& work) {
    // Closed before the fork, so that parent and child never share an SQLite connection.
    PrefsStore::Close();
    const pid_t child = fork();
    if (child == 0) {
        work();
        // _exit runs no destructors, so the child has to close its store itself. A failed ASSERT
        // in `work` only leaves `work`, and still gets here.
        PrefsStore::Close();
        // The child's expectations are recorded in its own copy of gtest's state, so the exit code
        // is all the parent learns. A failure from before the fork is copied too and also gives 1.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Leaves a saved game on disk with the store closed, ready for its bytes to be compared later.
void SaveAGame(const std::filesystem::path& file) {
    PrefsStore::Open(file);
    PrefsStore::SetString("curMoney", "5000");
    PrefsStore::SetInt("curGems", 35);
    ASSERT_TRUE(PrefsStore::Save());
    PrefsStore::Close();
}

struct ReadOnlyPlace {
    const char* name;
    bool folder;  // the folder, else the file alone
};

class PrefsStoreReadOnly : public ::testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(PrefsStoreReadOnly, PlaysFromTheStoreAndEverySaveFailsLeavingTheFileAsItWas) {
    TempDir folder;
    const auto data = folder / "data";
    const auto file = data / "prefs.sqlite";
    std::filesystem::create_directories(data);
    SaveAGame(file);
    const std::string before = FileBytes(file);
    const auto place = GetParam().folder ? data : file;
    // The folder keeps its execute bits, without which the file inside could not be reached at
    // all. Without write permission no new file can be made in it, and that includes SQLite's side
    // files.
    const auto readOnly = GetParam().folder ? std::filesystem::perms(0555) : std::filesystem::perms(0444);

    EXPECT_TRUE(RunInChild([&] {
        // Has to come before the store is opened: as root, the child would otherwise write in
        // spite of the modes set next.
        DropPermissionOverrides();
        std::filesystem::permissions(place, readOnly);
        LogCapture log;
        PrefsStore::Open(file);
        EXPECT_EQ(PrefsStore::GetString("curMoney"), "5000") << "the saved game is played";
        EXPECT_EQ(PrefsStore::GetInt("curGems"), 35);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_NE(log.warnings[0].find("progress will not be kept"), std::string::npos) << log.warnings[0];

        PrefsStore::SetString("curMoney", "6000");
        EXPECT_FALSE(PrefsStore::Save());
        // The second save meets the same fault and must fail again, but without a second error in
        // the log.
        EXPECT_FALSE(PrefsStore::Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "the failing saves are logged once";
        EXPECT_EQ(PrefsStore::GetString("curMoney"), "6000") << "the session goes on with its changes";
    }));

    // Modes belong to the file system and outlive the child, so the parent gives write permission
    // back before it opens the store.
    std::filesystem::permissions(place, std::filesystem::perms(0755));
    EXPECT_EQ(FileBytes(file), before) << "nothing of the file changed";
    PrefsStore::Open(file);
    EXPECT_EQ(PrefsStore::GetString("curMoney"), "5000");
    PrefsStore::Close();
}

INSTANTIATE_TEST_SUITE_P(Places, PrefsStoreReadOnly,
                         ::testing::Values(ReadOnlyPlace{"folder", true}, ReadOnlyPlace{"file", false}),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(PrefsStoreSmallDisk, AStoreSavedEverySecondKeepsItsLogSmall) {
    TempDir folder;
    const auto file = folder / "prefs.sqlite";
    PrefsStore::Open(file);
    // Many small saves over few keys: the 50 tick keys are rewritten in turn, so the data stays
    // small and only the log could grow.
    for (int second = 0; second < 2000; ++second) {
        PrefsStore::SetString("curMoney", std::to_string(1000 + 10 * second));
        PrefsStore::SetInt("tick" + std::to_string(second % 50), second);
        ASSERT_TRUE(PrefsStore::Save()) << second;
    }
    // Measured while the store is open, because SQLite can remove the log on closing. At even one
    // 4 KiB page a save, a log that was never reused would reach about 8 MB.
    EXPECT_LE(std::filesystem::file_size(folder / "prefs.sqlite-wal"), 64u * 1024);
    PrefsStore::Close();
}

// A limit on the size of any file the process writes stands in for a disk
// with little room left: past it, writes fail as on a full disk.
class FileSizeLimit {
public:
    // Lowers the limit for the whole process and does not restore it, so it belongs in a child
    // process. The signal is ignored because its default action would kill the process; ignored,
    // the write fails with an error the store can handle.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST(PrefsStoreSmallDisk, AStoreThatFitsKeepsFittingAndAFailedSaveIsWrittenByTheNext) {
    TempDir folder;
    const auto file = folder / "prefs.sqlite";
    EXPECT_TRUE(RunInChild([&] {
        FileSizeLimit limit(160 * 1024);
        LogCapture log;
        PrefsStore::Open(file);
        // The saves write 300 times 20,000 bytes, about 6 MB, under a limit of 163,840 bytes a
        // file. They succeed only if space in the store and its log is used again.
        for (int second = 0; second < 300; ++second) {
            // The letter changes with each save, so the journal is never the value already stored.
            PrefsStore::SetString("journal", std::string(20'000, static_cast<char>('a' + second % 26)));
            PrefsStore::SetString("curMoney", std::to_string(1000 + second));
            ASSERT_TRUE(PrefsStore::Save()) << "save " << second << " failed";
        }

        PrefsStore::SetString("journal", std::string(400'000, 'z'));  // more than the disk holds
        PrefsStore::SetString("curMoney", "99");
        EXPECT_FALSE(PrefsStore::Save());
        // Replaces the oversized text, so the pending changes fit again. The "99" is not set anew:
        // it must be carried over from the failed save.
        PrefsStore::SetString("journal", "short");
        EXPECT_TRUE(PrefsStore::Save()) << "the next save writes what the failed one could not";
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        PrefsStore::Open(file);
        EXPECT_EQ(PrefsStore::GetString("curMoney"), "99");
        EXPECT_EQ(PrefsStore::GetString("journal"), "short");
    }));
}

}  // namespace
