/*
 * Covers how objects are found, copied, moved between parents, rotated and laid out. Most expected
 * numbers follow from simple transform arithmetic, so a failure points at the rule that broke.
 * Copies are made from templates, whose components stay asleep until an instance is created.
 */
#include <gtest/gtest.h>

#include "harness/test_world.hpp"
#include "platform/ui/rect_transform.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

class Holder : public Behaviour<Holder> {
public:
    int setting = 0;
    Ref<GameObject> inside;   // points into the template: remapped on copy
    Ref<GameObject> outside;  // points elsewhere: kept
    // Counts the Awake calls of this one component, to tell a sleeping template, 0, from a live
    // copy, 1.
    int awakened = 0;
    void Awake() override { ++awakened; }
    // Hands over both references without sorting them: Remap redirects one that points into the
    // copied branch and leaves any other alone. A reference left out here would go on pointing
    // into the template.
    void RemapReferences(const CloneContext& context) override {
        context.Remap(inside);
        context.Remap(outside);
    }
};

TEST(Objects, FindSeesActiveObjectsOnly) {
    TestWorld world;
    GameObject* parent = world.engine().CreateObject("Parent");
    world.engine().CreateObject("Button", parent);
    EXPECT_NE(world.engine().Find("Button"), nullptr);
    // Switching off the parent hides the child as well, although the child itself was not touched.
    parent->SetActive(false);
    EXPECT_EQ(world.engine().Find("Button"), nullptr);
    EXPECT_EQ(world.engine().Find("Parent"), nullptr);
}

TEST(Objects, CopyOfTemplateIsDeepAndRemapsInnerReferences) {
    TestWorld world;
    GameObject* elsewhere = world.engine().CreateObject("Elsewhere");
    GameObject* original = world.engine().CreateTemplate("Slot");
    // Created through the template's own scene, so the label belongs with the template and not
    // among the live objects.
    GameObject* inner = original->scene()->CreateObject("Label", original);
    inner->transform().SetLocalPosition({1, 2, 3});
    auto* holder = original->AddComponent<Holder>();
    holder->setting = 7;
    holder->inside = inner;
    holder->outside = elsewhere;
    EXPECT_EQ(holder->awakened, 0) << "templates are not live";

    GameObject* copy = world.engine().Instantiate(original, elsewhere);
    auto* copied = copy->GetComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->setting, 7);
    EXPECT_EQ(copied->awakened, 1);
    ASSERT_TRUE(copied->inside);
    // The copy must point at its own label, not at the template's. The next check finds that label
    // by name under the copy.
    EXPECT_NE(copied->inside.get(), inner);
    EXPECT_EQ(copied->inside.get(), copy->FindChild("Label"));
    EXPECT_EQ(copied->inside->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(copied->outside.get(), elsewhere);
    EXPECT_EQ(copy->parent(), elsewhere);
}

TEST(Objects, ReparentKeepsWorldPlacementWhenAsked) {
    TestWorld world;
    GameObject* a = world.engine().CreateObject("A");
    a->transform().SetLocalPosition({10, 0, 0});
    a->transform().SetLocalScale(Vec3(2));
    GameObject* b = world.engine().CreateObject("B");
    b->transform().SetLocalPosition({1, 1, 0});

    // Keeping the world place means a new local one: the parent sits at 10 with scale 2, so (1 -
    // 10) / 2 = -4.5.
    b->SetParent(a, true);
    EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
    EXPECT_NEAR(b->transform().localPosition().x, -4.5, 1e-5);
    // Without keeping the place, the local -4.5 is simply read as a world position.
    b->SetParent(nullptr, false);
    EXPECT_NEAR(b->transform().position().x, -4.5, 1e-5);
}

TEST(Objects, RotationHelpersAgree) {
    const Quat q = QuatFromEuler({30, 45, 10});
    const Vec3 e = EulerFromQuat(q);
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
    const Quat look = LookRotation({1, 0, 0});
    const Vec3 forward = look * Vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-5);
    // Quat takes w first, so (1, 0, 0, 0) is no rotation, and halfway to 90 degrees is 45.
    const Quat half = Slerp(Quat(1, 0, 0, 0), QuatFromEuler({0, 90, 0}), 0.5f);
    EXPECT_NEAR(EulerFromQuat(half).y, 45, 1e-3);
}

TEST(Objects, RectTransformAnchorsInParent) {
    TestWorld world;
    GameObject* canvas = world.engine().CreateObject("Canvas");
    auto* root = canvas->AddComponent<RectTransform>();
    root->SetSizeDelta({540, 960});
    // With its centre at (270, 480), the 540 by 960 canvas covers 0 to 540 and 0 to 960.
    canvas->transform().SetLocalPosition({270, 480, 0});
    GameObject* bar = world.engine().CreateObject("Bar", canvas);
    auto* rect = bar->AddComponent<RectTransform>();
    // Both points are the middle of the top edge: the anchor on the parent, then the bar's own
    // pivot. With an offset of -10 the bar's top lies at 960 - 10 = 950 and its bottom at 850, so
    // a point at 900 hits and one at 800 misses.
    rect->SetAnchor({0.5f, 1}, {0.5f, 1});
    rect->SetSizeDelta({540, 100});
    rect->SetAnchoredPosition({0, -10});

    const Rect world_rect = rect->WorldRect();
    EXPECT_FLOAT_EQ(world_rect.min.x, 0);
    EXPECT_FLOAT_EQ(world_rect.max().y, 950);
    EXPECT_TRUE(rect->ContainsScreenPoint({270, 900}));
    EXPECT_FALSE(rect->ContainsScreenPoint({270, 800}));

    bar->transform().SetLocalPosition({0, 0, 0});  // the pivot at the parent's centre
    // Setting the local position must update the anchored one too: the centre at 480 lies 480
    // below the anchor at 960.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -480);
}

}  // namespace
