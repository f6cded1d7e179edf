// What --version reports: the version and the commit the program was built
// from, and "unknown" for a source tree that is not a Git checkout of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/child_process.hpp"
#include "harness/temp_dir.hpp"

namespace {

using app_testing::ReadFile;
using app_testing::RunCommand;
using namespace std::chrono_literals;

// With no newline find gives npos, and substr then returns the whole text. Git ends the hash with
// a newline, which would spoil the comparison.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(Version, NamesTheVersionAndTheCommitOfTheSourceTree) {
    const auto run = RunCommand({BRUSHWORK_BINARY, "--version"}, {}, 10s);
    ASSERT_EQ(run.status, 0) << run.output;
    // Stays "unknown" when the build has no Git path or when rev-parse fails, for example in an
    // unpacked source tree.
    std::string commit = "unknown";
    if (std::string(BRUSHWORK_GIT).size() > 0) {
        const auto head = RunCommand({BRUSHWORK_GIT, "-C", BRUSHWORK_SOURCE_DIR, "rev-parse", "--short=12", "HEAD"});
        if (head.status == 0) commit = FirstLine(head.output);
    }
    // The bracket is left open on purpose of the prefix match: text that follows the hash does not
    // matter.
    const std::string expected = std::string("Brushwork ") + BRUSHWORK_VERSION + " (commit " + commit;
    // Searching backwards from position 0 can match at the very start or not at all, so this is a
    // "starts with" test.
    EXPECT_EQ(run.output.rfind(expected, 0), 0u) << run.output << "expected: " << expected;
}

TEST(Version, ATreeWithoutItsOwnGitCheckoutIsBuiltFromAnUnknownCommit) {
    if (std::string(BRUSHWORK_GIT).empty()) GTEST_SKIP() << "no git on this machine";
    testing_support::TempDir dir;
    // A plain folder (an unpacked tarball), and one unpacked inside some other repository.
    const auto outer = dir / "outer";
    std::filesystem::create_directories(outer / "brushwork");
    std::filesystem::create_directories(dir / "plain");
    ASSERT_EQ(RunCommand({BRUSHWORK_GIT, "init", "-q", outer.string()}).status, 0);
    // The identity is passed with -c so that the commit works on a machine with no Git user set
    // up. The commit gives the outer repository a HEAD, so a plain rev-parse in the nested folder
    // would find a hash, and the wrong one.
    ASSERT_EQ(RunCommand({BRUSHWORK_GIT, "-C", outer.string(), "-c", "user.name=t", "-c", "user.email=t@t", "commit",
                          "-q", "--allow-empty", "-m", "outer"})
                  .status,
              0);
    // The first folder has no repository above it made by this test; the second has one, whose
    // commit must not be reported.
    for (const auto& source : {dir / "plain", outer / "brushwork"}) {
        const auto out = dir / "build_info.cpp";
        const auto run = RunCommand({BRUSHWORK_CMAKE, "-DSOURCE_DIR=" + source.string(), "-DVERSION=9.8.7",
                                     "-DOUT=" + out.string(), std::string("-DGIT=") + BRUSHWORK_GIT, "-P",
                                     std::string(BRUSHWORK_SOURCE_DIR) + "/cmake/build_info.cmake"});
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string text = ReadFile(out);
        EXPECT_NE(text.find("kVersion = \"9.8.7\""), std::string::npos) << text;
        EXPECT_NE(text.find("kCommit = \"unknown\""), std::string::npos) << source << "\n" << text;
        // Both passes write to the same path, so the second must not find the first one's result.
        std::filesystem::remove(out);
    }
}

}  // namespace
