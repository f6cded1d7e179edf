/*
 * Drives simulated mouse and touch input through the event system and checks which objects hear of
 * it, in what order, and what state the buttons end in. Buttons from MakeButton record their down,
 * up and click events as strings, so a test compares the whole sequence and catches extra events
 * as well as missing ones. Input is queued on the world and handled when a frame runs, which is
 * why the tests step frames between a press, a release and the check. A frame also runs after
 * building the scene, before the first pointer action.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rich_label.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;
using Events = std::vector<std::string>;

namespace {

// Shows that an overlay stops the click only when both flags are true: its own raycastTarget and
// its group's blocksRaycasts. Clearing either one lets the button below receive the full sequence.
struct OverlayCase {
    const char* name;
    bool overlayRaycastTarget;
    bool groupBlocksRaycasts;
    bool clickArrives;
    friend void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }
};

class OverlayTest : public ::testing::TestWithParam<OverlayCase> {};

TEST_P(OverlayTest, AnOverlayShieldsTheButtonBelowUnlessItLetsRaycastsThrough) {
    const OverlayCase& c = GetParam();
    UiWorld world;
    auto target = world.MakeButton(world.root(), "Target", {0, 0});
    // Added after the button under the same root and stretched over the whole screen, so it lies
    // on top of the button wherever the click lands.
    Image* overlay = UiBuilder::CreatePanel(world.root(), "Overlay", {0, 0}, {1, 1}, Vec4(0), Color::FromBytes(0, 0, 0, 128));
    overlay->raycastTarget = c.overlayRaycastTarget;
    overlay->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = c.groupBlocksRaycasts;
    world.RunFrames(1);

    world.Click(target.button->gameObject());

    // A blocked click must leave no trace at all, not even a down or an up.
    const Events expected = c.clickArrives ? Events{"Target down", "Target up", "Target click"} : Events{};
    EXPECT_EQ(*target.events, expected);
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayTest,
                         ::testing::Values(OverlayCase{"Blocking", true, true, false},
                                           OverlayCase{"NotATarget", false, true, true},
                                           OverlayCase{"GroupLetsThrough", true, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(UiEvents, RaycastListsTopMostFirstAcrossCanvasesAndHierarchy) {
    UiWorld world;
    // The front canvas is made first but has sorting order 5, so its popup must come ahead of
    // everything on the root canvas; within the root, the later sibling comes first.
    Canvas* front = UiBuilder::CreateCanvas(world.engine(), "Front", 5);
    Image* back = UiBuilder::CreatePanel(world.root(), "Back", {0, 0}, {1, 1}, Vec4(0), Color::White());
    Image* later = UiBuilder::CreatePanelAt(world.root(), "Later", {0.5f, 0.5f}, {0, 0}, {100, 100}, Color::White());
    Image* popup = UiBuilder::CreatePanelAt(front->gameObject(), "Popup", {0.5f, 0.5f}, {0, 0}, {50, 50}, Color::White());
    world.RunFrames(1);

    const auto hits = EventSystem::current()->RaycastAll({270, 480});
    EXPECT_EQ(hits, (std::vector<GameObject*>{popup->gameObject(), later->gameObject(), back->gameObject()}));
    // x = 310 is outside the popup, which reaches 270 + 25 = 295, but inside Later, which reaches
    // 270 + 50 = 320.
    EXPECT_EQ(EventSystem::current()->RaycastAll({270 + 40, 480}),
              (std::vector<GameObject*>{later->gameObject(), back->gameObject()}));
}

TEST(UiEvents, ClickNeedsPressAndReleaseOnTheSameButton) {
    UiWorld world;
    auto a = world.MakeButton(world.root(), "A", {0, 100});
    auto b = world.MakeButton(world.root(), "B", {0, -100});
    world.RunFrames(1);

    world.PointerDown(world.CenterOf(a.button->gameObject()));
    world.RunFrames(1);
    // The release happens over B, yet the up goes to A, which took the press. A gets no click
    // because the pointer is no longer over it, and B hears nothing because it was never pressed.
    world.PointerUp(world.CenterOf(b.button->gameObject()));
    world.RunFrames(1);
    EXPECT_EQ(*a.events, (Events{"A down", "A up"}));
    EXPECT_TRUE(b.events->empty());

    world.Click(b.button->gameObject());
    EXPECT_EQ(*b.events, (Events{"B down", "B up", "B click"}));
}

TEST(UiEvents, NonInteractableButtonsGetNoEvents) {
    UiWorld world;
    auto off = world.MakeButton(world.root(), "Off", {0, 100});
    off.button->SetInteractable(false);
    auto grouped = world.MakeButton(world.root(), "Grouped", {0, -100});
    // Here the button's own flag stays on and only the group above its events is switched off; the
    // effect on events must be the same.
    grouped.button->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    world.RunFrames(1);

    world.Click(off.button->gameObject());
    world.Click(grouped.button->gameObject());

    EXPECT_TRUE(off.events->empty());
    EXPECT_TRUE(grouped.events->empty());
    EXPECT_EQ(off.button->currentSelectionState(), SelectionState::Disabled);
}

TEST(UiEvents, APressThatBeganInteractableHearsItsRelease) {
    UiWorld world;
    auto held = world.MakeButton(world.root(), "Held", {0, 0});
    world.RunFrames(1);

    world.PointerDown(world.CenterOf(held.button->gameObject()));
    // This frame delivers the press while the button is still interactable. Without it, the button
    // would already be disabled when the press was handled.
    world.RunFrames(1);
    held.button->SetInteractable(false);  // the money ran out while holding
    world.PointerUp(world.CenterOf(held.button->gameObject()));
    world.RunFrames(1);

    // The up still arrives, so a handler that began something on the down can end it, but no click
    // follows.
    EXPECT_EQ(*held.events, (Events{"Held down", "Held up"}));
}

TEST(UiEvents, PressSelectsTheSelectableAndPressingElsewhereClearsIt) {
    UiWorld world;
    auto button = world.MakeButton(world.root(), "Button", {0, 0});
    world.RunFrames(1);
    EventSystem* events = EventSystem::current();

    world.Click(button.button->gameObject());
    EXPECT_EQ(events->currentSelectedGameObject(), button.button->gameObject());
    EXPECT_TRUE(events->IsPointerOverGameObject());

    // The point (5, 5) is in the screen's corner, away from the centred button, so the press lands
    // on nothing and drops the selection.
    world.Click(Vec2(5, 5));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

// A quick tap may begin and end between two frames; it still clicks.
TEST(UiEvents, ATapClicksOnceWhetherOrNotTouchesMoveTheMouseAndHoweverQuick) {
    // All four combinations must give the same three events. With simulateMouseWithTouches on, one
    // tap could reach the button both as a touch and as a mouse press, and a second set of events
    // would fail the exact comparison.
    for (const bool simulate : {false, true}) {
        for (const bool sameFrame : {false, true}) {
            SCOPED_TRACE(std::string(simulate ? "touches move the mouse" : "touches alone") +
                         (sameFrame ? ", down and up in one frame" : ", down and up in two frames"));
            UiWorld world;
            world.input().simulateMouseWithTouches = simulate;
            auto button = world.MakeButton(world.root(), "Tap", {0, 0});
            world.RunFrames(1);
            const Vec2 at = world.CenterOf(button.button->gameObject());

            world.input().TouchBegin(3, at);
            if (!sameFrame) world.RunFrames(1);
            world.input().TouchEnd(3, at);
            // Two frames leave room for a release held over to the next frame, and for a stray
            // second click to show up.
            world.RunFrames(2);

            EXPECT_EQ(*button.events, (Events{"Tap down", "Tap up", "Tap click"}));
        }
    }
}

// Opens the link under a click, as a label of web addresses does.
class LinkOpener : public Behaviour<LinkOpener>, public IPointerClickHandler {
public:
    std::vector<std::string> opened;
    // Looks up the link at the click's position; an empty result means the click fell on no link,
    // and nothing is recorded.
    void OnPointerClick(PointerEventData& data) override {
        const std::string link = GetComponent<RichLabel>()->FindIntersectingLink(data.position);
        if (!link.empty()) opened.push_back(link);
    }
};

TEST(UiEvents, ClickHandlersOnAnyComponentHearClicks) {
    UiWorld world;
    RichLabel* label = UiBuilder::CreateRichLabel(world.root(), "Text", "<link=\"https://a.example\">a.example</link> text", 20,
                                                  Color::Black());
    auto* opener = label->gameObject()->AddComponent<LinkOpener>();
    world.RunFrames(1);
    // The link opens the label's text, so its run is the first in the layout.
    const TextRun& link = label->Layout().runs.front();
    // The run's box is in the label's local space. The w of 1 makes the matrix apply its
    // translation too, giving the point to click.
    const Vec2 onLink(label->gameObject()->transform().LocalToWorld() * Vec4(link.box.center(), 0, 1));

    world.Click(onLink);
    world.Click(onLink + Vec2(0, -100));

    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://a.example"});
}

TEST(UiEvents, TintFollowsHoverPressAndInteractable) {
    UiWorld world;
    auto button = world.MakeButton(world.root(), "Button", {0, 0});
    Selectable& s = *button.button;
    // Parks the pointer away from the button before the first frame, so that the normal colour is
    // read without any hover.
    world.input().MouseMove({5, 5});
    world.RunFrames(1);
    EXPECT_EQ(s.CurrentTint(), s.colors.normalColor);

    world.input().MouseMove(world.CenterOf(s.gameObject()));
    world.RunFrames(1);
    EXPECT_EQ(s.CurrentTint(), s.colors.highlightedColor);

    // The pointer is still over the button here, so this also shows that pressed takes precedence
    // over highlighted.
    world.PointerDown(world.CenterOf(s.gameObject()));
    world.RunFrames(1);
    EXPECT_EQ(s.CurrentTint(), s.colors.pressedColor);

    // The button is still held and hovered, and no frame runs before the check: disabled overrides
    // both states, and immediately.
    s.SetInteractable(false);
    EXPECT_EQ(s.CurrentTint(), s.colors.disabledColor);
}

}  // namespace
