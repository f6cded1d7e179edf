/*
 * Takes copies out of an object pool by name and follows them back. The fixture sets up the
 * templates and the pool entries, but nothing can be taken until two seconds of world time have
 * passed, so the tests advance the clock first. A taken copy returns by itself after two more
 * seconds, unless its template is marked to stay.
 */
#include <gtest/gtest.h>

#include "core/pool/pool_manager.hpp"
#include "core/pool/pool_object.hpp"
#include "core/pool/pool_setup.hpp"
#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"

using testing_support::TestWorld;

namespace {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        label = world.engine().CreateTemplate("label");
        label->AddComponent<PoolObject>();
        sticky = world.engine().CreateTemplate("ICO");
        // With this flag set the copy is not returned by the timer; it waits for ReturnToPool.
        sticky->AddComponent<PoolObject>()->DestroyIs = true;
        auto* setup = world.engine().CreateObject("PoolSetup")->AddComponent<PoolSetup>();
        // Two labels and one icon are the starting sizes. The third entry has a count but no
        // template, so it yields nothing.
        setup->pools = {{"", label, 2, nullptr}, {"", sticky, 1, nullptr}, {"empty", nullptr, 3, nullptr}};
    }
    TestWorld world;
    testing_support::GameStateReset reset;
    engine::GameObject* label = nullptr;
    engine::GameObject* sticky = nullptr;
};

TEST_F(PoolTest, NothingIsHandedOutDuringTheFirstTwoSeconds) {
    world.Advance(1.9);
    EXPECT_EQ(PoolManager::GetObject("label"), nullptr);
    world.Advance(0.2);
    EXPECT_NE(PoolManager::GetObject("label"), nullptr);
}

TEST_F(PoolTest, AThirdTakeGrowsTheEntryAndAllReturnAfterTwoSeconds) {
    world.Advance(2.1);
    engine::GameObject* button = world.engine().CreateObject("Button");
    engine::GameObject* copies[3];
    for (auto*& copy : copies) {
        copy = PoolManager::GetObject("label");
        ASSERT_NE(copy, nullptr);
        // Moves the copy out of the pool's parent, so the checks below can tell that its return
        // also moves it back.
        copy->SetParent(button, false);
    }
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_NE(copies[1], copies[2]);
    EXPECT_EQ(copies[2]->name(), "label");
    EXPECT_EQ(button->childCount(), 3u);

    world.Advance(2.05);
    EXPECT_EQ(button->childCount(), 0u);
    for (auto* copy : copies) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), PoolManager::objectsParent());
    }
    // The third label joins the pool rather than being destroyed on its return.
    EXPECT_EQ(PoolManager::objectsParent()->childCount(), 4u) << "three labels and the icon";
}

TEST_F(PoolTest, ACopyMarkedToStayIsKeptActiveUntilItsUserReleasesIt) {
    world.Advance(2.1);
    engine::GameObject* icon = PoolManager::GetObject("ICO", {1, 2, 3}, engine::Quat(1, 0, 0, 0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform().position(), engine::Vec3(1, 2, 3));
    world.Advance(5);
    EXPECT_TRUE(icon->activeSelf());
    icon->GetComponent<PoolObject>()->ReturnToPool();
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(PoolTest, UnknownNamesAndEntriesWithoutATemplateGiveNothing) {
    world.Advance(2.1);
    EXPECT_EQ(PoolManager::GetObject("ps_button_click"), nullptr);
    EXPECT_EQ(PoolManager::GetObject("empty"), nullptr);
}

}  // namespace
