/*
 * Clicks toggles in a UI world and checks their state, their check mark and the notifications they
 * send, alone and as members of a group. Every toggle made by the fixture appends to one shared
 * list, so that list also records the order of changes between toggles.
 */
#include <gtest/gtest.h>

#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

struct ToggleWorld : UiWorld {
    Toggle* MakeToggle(const std::string& name, float y, ToggleGroup* group) {
        Image* box = UiBuilder::CreatePanelAt(root(), name, {0.5f, 0.5f}, {0, y}, {60, 60}, Color::White());
        Image* check = UiBuilder::CreateImage(box->gameObject(), "Check", Sprite::Icon("check"), {40, 40});
        auto* toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->graphic = check;
        toggle->SetGroup(group);
        // The callback keeps a pointer to this world, so the world has to stay where it was built.
        // The name is captured by value, since the parameter is gone when a change arrives.
        toggle->onValueChanged.Subscribe([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    std::vector<std::string> changes;
};

TEST(Toggle, ClickFlipsAndShowsTheCheckOnlyWhileOn) {
    ToggleWorld world;
    Toggle* toggle = world.MakeToggle("Sound", 0, nullptr);
    world.RunFrames(1);
    EXPECT_FALSE(toggle->graphic->enabled());

    world.Click(toggle->gameObject());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->enabled());
    world.Click(toggle->gameObject());
    EXPECT_FALSE(toggle->isOn());

    // The check mark follows the new state, yet the list below still ends with "Sound off",
    // because this call sends no notification.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->graphic->enabled());
    EXPECT_EQ(world.changes, (std::vector<std::string>{"Sound on", "Sound off"}));
}

TEST(Toggle, GroupKeepsExactlyOneOn) {
    ToggleWorld world;
    GameObject* holder = world.engine().CreateObject("Tabs", world.root());
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = world.MakeToggle("A", 100, group);
    Toggle* b = world.MakeToggle("B", -100, group);
    a->SetIsOn(true);
    world.RunFrames(1);

    world.Click(b->gameObject());
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->graphic->enabled());

    world.Click(b->gameObject());
    EXPECT_TRUE(b->isOn()) << "the last toggle on cannot be switched off";
    // Clicking the only active toggle is refused without a notification, so this click leaves no
    // entry in the list checked at the end.
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});

    group->allowSwitchOff = true;
    world.Click(b->gameObject());
    EXPECT_FALSE(group->AnyTogglesOn());
    // When B is clicked, A reports its switch to off before B reports on; listeners depending on
    // this order see no moment with two toggles announced as on.
    EXPECT_EQ(world.changes, (std::vector<std::string>{"A on", "A off", "B on", "B off"}));
}

}  // namespace
