// A transform keeps its local matrix between changes; every change that
// moves an object must still reach it, including a UI object's, whose place
// follows its own rectangle and the rectangles above it.

#include <gtest/gtest.h>

#include <functional>

#include "harness/test_world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using testing_support::TestWorld;

Vec3 Translation(const engine::Transform& t) { return Vec3(t.LocalMatrix()[3]); }

struct Ui {
    TestWorld world;
    GameObject* panel = world.engine().CreateObject("Panel");
    RectTransform* panelRect = panel->AddComponent<RectTransform>();
    GameObject* other = world.engine().CreateObject("Other");
    RectTransform* otherRect = other->AddComponent<RectTransform>();
    GameObject* button = world.engine().CreateObject("Button", panel);
    RectTransform* buttonRect = button->AddComponent<RectTransform>();

    Ui() {
        panelRect->SetSizeDelta({200, 100});
        otherRect->SetSizeDelta({400, 400});
        buttonRect->SetAnchor({1, 1}, {0.5f, 0.5f});  // the panel's top-right corner
        buttonRect->SetSizeDelta({20, 20});
    }
};

struct MoveCase {
    const char* what;
    std::function<void(Ui&)> change;
    Vec3 buttonAt;  // in its parent's space afterwards
};

class LocalMatrixFollows : public ::testing::TestWithParam<MoveCase> {};

TEST_P(LocalMatrixFollows, EveryChangeThatMovesTheObject) {
    Ui ui;
    ASSERT_EQ(Translation(ui.button->transform()), Vec3(100, 50, 0));  // built once, now kept
    GetParam().change(ui);
    EXPECT_EQ(Translation(ui.button->transform()), GetParam().buttonAt) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalMatrixFollows,
    ::testing::Values(
        MoveCase{"its anchored position", [](Ui& ui) { ui.buttonRect->SetAnchoredPosition({-5, 0}); }, {95, 50, 0}},
        MoveCase{"its anchors", [](Ui& ui) { ui.buttonRect->SetAnchor({0, 0}, {0.5f, 0.5f}); }, {-100, -50, 0}},
        MoveCase{"the parent's size", [](Ui& ui) { ui.panelRect->SetSizeDelta({300, 100}); }, {150, 50, 0}},
        MoveCase{"the parent's pivot", [](Ui& ui) { ui.panelRect->SetPivot({0, 0}); }, {200, 100, 0}},
        MoveCase{"a new parent", [](Ui& ui) { ui.button->SetParent(ui.other, false); }, {200, 200, 0}},
        MoveCase{"its depth", [](Ui& ui) { ui.button->transform().SetLocalPosition({100, 50, 7}); }, {100, 50, 7}}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(LocalMatrix, FollowsPositionRotationAndScaleOfPlainObjects) {
    TestWorld world;
    engine::Transform& t = world.engine().CreateObject("Brush")->transform();
    t.SetLocalPosition({1, 2, 3});
    EXPECT_EQ(Translation(t), Vec3(1, 2, 3));
    t.SetLocalScale(Vec3(2));
    t.SetLocalEulerAngles({0, 0, 90});
    const Vec3 x = Vec3(t.LocalMatrix() * engine::Vec4(1, 0, 0, 0));
    EXPECT_NEAR(x.x, 0, 1e-5f);
    EXPECT_NEAR(x.y, 2, 1e-5f);
    // An unseen nudge is still kept in the matrix.
    t.SetLocalPosition({1, 2, 3.00001f});
    EXPECT_FLOAT_EQ(Translation(t).z, 3.00001f);
}

}  // namespace
