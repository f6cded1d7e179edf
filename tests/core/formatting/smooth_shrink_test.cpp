/*
 * Runs the money count-up on a label in a simulated world and gathers each new text it shows, to
 * pin its first, second and last steps and that no task outlives it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/formatting/shrink.hpp"
#include "harness/test_world.hpp"
#include "platform/ui/label.hpp"

namespace {

class Owner : public engine::Behaviour<Owner> {};

TEST(SmoothShrink, CountsUpInTwentyStepsEndingAtNinetyFivePercent) {
    testing_support::TestWorld world;
    engine::GameObject* object = world.engine().CreateObject("Reward");
    auto* owner = object->AddComponent<Owner>();
    auto* label = object->AddComponent<engine::Label>();
    Kestrix::Numbers::xShrink::SmoothShrink(*owner, *label, 10000, 0.1f);
    EXPECT_EQ(label->text(), "$0");
    std::vector<std::string> texts{label->text()};
    world.frameTime = 0.05f;
    for (int frame = 0; frame < 60; ++frame) {
        world.RunFrames(1);
        if (texts.back() != label->text()) texts.push_back(label->text());
    }
    // $0 and nineteen steps of 500 make twenty texts, so the last is 9,500 and the full 10,000 is
    // never shown.
    ASSERT_EQ(texts.size(), 20u);
    EXPECT_EQ(texts[1], "$500");
    EXPECT_EQ(texts.back(), "$9.5K");
    EXPECT_EQ(world.engine().tasks().Count(), 0u);
}

}  // namespace
