// Resources and prefabs through the engine: files stay inside the assets
// folder, and a prefab is built once, on first use, outside every live scene.

#include <fstream>

#include <gtest/gtest.h>

#include "harness/log_capture.hpp"
#include "harness/temp_dir.hpp"
#include "harness/test_world.hpp"

namespace {

using engine::GameObject;
using testing_support::LogCapture;
using testing_support::TempDir;
using testing_support::TestWorld;

TEST(AssetStore, ResourcePathsResolveInsideTheAssetsFolderOnly) {
    TestWorld world;
    TempDir assets;
    std::filesystem::create_directories(assets / "Texts");
    std::ofstream(assets / "Texts/Greeting.json") << R"({"hello": 1})";
    std::ofstream(assets / "Secret.txt") << "outside";
    world.engine().SetAssetsRoot(assets.path());
    EXPECT_EQ(world.engine().LoadText("Texts/Greeting"), R"({"hello": 1})");
    EXPECT_EQ(world.engine().LoadText("Texts/Missing"), std::nullopt);

    // From a root one level down, "../Secret" would reach a file that exists.
    std::filesystem::create_directories(assets / "root");
    world.engine().SetAssetsRoot(assets / "root");
    LogCapture log;
    for (const char* escape : {"../Secret", "/etc/passwd"}) {
        EXPECT_EQ(world.engine().FindAsset(escape, {"", ".txt"}), std::nullopt) << escape;
    }
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(AssetStore, PrefabIsBuiltOnceOnFirstUseAndNeverLive) {
    TestWorld world;
    int builds = 0;
    world.engine().RegisterPrefab("Coin", [&](GameObject& coin) {
        ++builds;
        world.engine().CreateObject("Shine", &coin);
    });
    EXPECT_EQ(builds, 0);
    GameObject* coin = world.engine().LoadPrefab("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(world.engine().LoadPrefab("Coin"), coin);
    EXPECT_EQ(builds, 1);
    EXPECT_NE(coin->FindChild("Shine"), nullptr);
    EXPECT_FALSE(coin->IsLive());
    EXPECT_EQ(world.engine().Find("Coin"), nullptr);

    LogCapture log;
    EXPECT_EQ(world.engine().LoadPrefab("Crystal"), nullptr);
    EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
