/*
 * Requests an advertising id through the callback, then reads it back directly to show that both
 * ways share one file in the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/test_world.hpp"
#include "platform/advertising_id.hpp"

using engine::AdvertisingId;

namespace {

TEST(AdvertisingId, ArrivesOnTheNextFrameAndStaysTheSameUntilItsFileIsGone) {
    testing_support::TestWorld world;
    std::string first;
    AdvertisingId::Request([&first](const std::string& id, bool, const std::string& error) {
        EXPECT_TRUE(error.empty());
        first = id;
    });
    EXPECT_TRUE(first.empty());
    world.RunFrames(2);
    EXPECT_TRUE(AdvertisingId::IsWellFormed(first)) << first;
    // Index 14 follows groups of 8 and 4 digits and two hyphens; a UUID keeps its version digit
    // there.
    EXPECT_EQ(first[14], '4');

    std::string error;
    EXPECT_EQ(AdvertisingId::ReadOrCreate(error), first);
    std::filesystem::remove(world.dataDir() / "advertising-id");
    EXPECT_NE(AdvertisingId::ReadOrCreate(error), first);

    // The last three have the full 36 characters, so only their hyphens, absent or misplaced, can
    // give them away.
    for (const char* bad : {"", "not-an-id", "0123456789abcdef0123456789abcdef0123",
                            "0123456-789a-bcde-f012-3456789abcdef", "0123456789-ab-cdef-0123-456789abcdef"}) {
        EXPECT_FALSE(AdvertisingId::IsWellFormed(bad)) << bad;
    }
}

}  // namespace
