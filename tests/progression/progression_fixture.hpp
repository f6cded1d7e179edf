#pragma once
// The real Main scene with scripted rewarded ads, loaded when the test has
// prepared the store, and quick reads of what the screens show.

#include <gtest/gtest.h>

#include <string>

#include "harness/game_state_reset.hpp"
#include "harness/test_world.hpp"
#include "progression/reward_fixture.hpp"

class UiController;

namespace progression_testing {

class ProgressionSceneTest : public ::testing::Test {
protected:
    // Loads Main and runs until it has started; the ads answer from then on.
    void Load();
    static UiController& Ui();
    static bool Active(const engine::GameObject* object);
    static std::string TextOf(const engine::GameObject* object);
    // Every slot of a level to a share of its maximum.
    static void FillLevel(std::int32_t level, float share);

    testing_support::TestWorld world;
    testing_support::GameStateReset reset;
    reward_testing::ScriptedAds* video = nullptr;
};

}  // namespace progression_testing
