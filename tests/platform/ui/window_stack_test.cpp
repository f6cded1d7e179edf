// Escape and the window stack: the topmost open window closes first, whether
// shown by activation or by its scale; a question that needs an answer stays;
// a focused input field keeps the Escape; with nothing open Escape does nothing.

#include <gtest/gtest.h>

#include "platform/ui/input_field.hpp"
#include "platform/ui/window_stack.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

// Gives the tests two routes onto the stack: a StackedWindow component that follows its object's
// activation, and a direct Push with a callback that does the closing. Escape has to treat both
// kinds alike, so the tests mix them in one stack.
struct StackWorld : UiWorld {
    GameObject* ActivatedWindow(const std::string& name) {
        GameObject* window = UiBuilder::CreatePanel(root(), name, {0, 0}, {1, 1}, Vec4(0), Color::White())->gameObject();
        window->AddComponent<StackedWindow>();
        return window;
    }
    // Shown and hidden by scale, pushing itself while shown.
    GameObject* ScaledWindow(const std::string& name) {
        GameObject* window = UiBuilder::CreatePanel(root(), name, {0, 0}, {1, 1}, Vec4(0), Color::White())->gameObject();
        Ref<GameObject> ref(window);
        // The id exists only once Push has returned, so the callback captures this and reads
        // scaledId when it runs. The field holds one id, which is why a world can have one scaled
        // window at a time: a second call would overwrite the id the first callback relies on.
        scaledId = stack().Push(window, [this, ref] {
            // The object stays active and merely shrinks to nothing, so no deactivation takes it
            // off the stack and the callback has to remove the entry itself.
            ref->transform().SetLocalScale(Vec3(0));
            stack().Remove(scaledId);
            return true;
        });
        return window;
    }
    WindowStack& stack() { return *WindowStack::Of(engine()); }
    int scaledId = 0;
};

TEST(WindowStack, EscapeClosesTheTopmostWindowFirst) {
    StackWorld world;
    GameObject* first = world.ActivatedWindow("First");
    GameObject* scaled = world.ScaledWindow("Scaled");
    std::vector<std::string> closed;
    GameObject* last = world.ActivatedWindow("Last");
    // A close callback replaces the plain deactivation: this window destroys itself, while First,
    // which sets none, ends up inactive instead.
    last->GetComponent<StackedWindow>()->close = [&closed, last] {
        closed.push_back("Last");
        Engine::Current().Destroy(last);
    };
    world.RunFrames(1);
    ASSERT_EQ(world.stack().size(), 3u);
    EXPECT_EQ(world.stack().top(), last);

    // The pushes ran First, Scaled, Last, so three presses unwind them in reverse, and each press
    // must close one window and leave the next on top.
    world.PressKey(Key::Escape);
    EXPECT_EQ(closed, std::vector<std::string>{"Last"});
    EXPECT_EQ(world.stack().top(), scaled);
    world.PressKey(Key::Escape);
    EXPECT_EQ(scaled->transform().localScale().x, 0);
    EXPECT_TRUE(first->activeSelf());
    world.PressKey(Key::Escape);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(world.stack().empty());
    world.PressKey(Key::Escape);  // the bare screen: nothing happens
    EXPECT_TRUE(world.stack().empty());

    // Shown again, it is on top again.
    first->SetActive(true);
    // No frame runs between the activation and this check, so a window joins the stack at the
    // moment it is activated.
    EXPECT_EQ(world.stack().top(), first);
}

TEST(WindowStack, AWindowClosedByOtherMeansLeavesTheStack) {
    StackWorld world;
    GameObject* below = world.ActivatedWindow("Below");
    GameObject* above = world.ActivatedWindow("Above");
    GameObject* scaled = world.ScaledWindow("Scaled");
    // Remove takes the entry out without calling its close callback, so the scale is still 1 at
    // the end of the test. A scale of 0 there would mean that Escape had reached an entry already
    // removed.
    world.stack().Remove(world.scaledId);  // its own close button hid it
    above->SetActive(false);               // and this one's
    world.RunFrames(1);
    EXPECT_EQ(world.stack().top(), below);
    // With the upper two gone, a single press is enough to reach the lowest window.
    world.PressKey(Key::Escape);
    EXPECT_FALSE(below->activeSelf());
    EXPECT_EQ(scaled->transform().localScale().x, 1) << "a removed window is not closed again";
}

TEST(WindowStack, AQuestionThatNeedsAnAnswerKeepsTheEscape) {
    StackWorld world;
    GameObject* below = world.ActivatedWindow("Below");
    GameObject* question = world.ActivatedWindow("Question");
    // The flag makes the window swallow Escape: it neither closes nor lets the key through to the
    // window beneath.
    question->GetComponent<StackedWindow>()->mustAnswer = true;
    world.PressKey(Key::Escape);
    EXPECT_TRUE(question->activeSelf());
    EXPECT_TRUE(below->activeSelf()) << "Escape does not reach past the question";
}

TEST(WindowStack, EscapeDoesWhatTheCloseButtonDoesAndAWindowThatStaysStaysOnTop) {
    StackWorld world;
    GameObject* window = world.ActivatedWindow("Spinning");
    Button* close = UiBuilder::CreateButton(window, "Close", "x", {40, 40});
    bool busy = true;  // like a wheel that must stop turning first
    close->onClick.Subscribe([&busy, window] {
        // While busy, the click arrives but changes nothing, which is how a window refuses to
        // close. It must then keep its place on the stack.
        if (!busy) window->SetActive(false);
    });
    window->GetComponent<StackedWindow>()->closeButton = close;
    world.RunFrames(1);
    world.PressKey(Key::Escape);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(world.stack().top(), window) << "it refused, so it is still the one Escape reaches";
    // The button is hidden while busy is already false, so a click that got through would close
    // the window. The window staying open shows that the button was not clicked and that there is
    // no fallback to plain deactivation.
    close->gameObject()->SetActive(false);
    busy = false;
    world.PressKey(Key::Escape);
    EXPECT_TRUE(window->activeSelf()) << "a hidden close button is not clicked";
    close->gameObject()->SetActive(true);
    world.PressKey(Key::Escape);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(world.stack().empty());
}

TEST(WindowStack, AFocusedInputFieldTakesTheEscapeForItself) {
    StackWorld world;
    GameObject* window = world.ActivatedWindow("Window");
    Image* box = UiBuilder::CreatePanelAt(window, "Field", {0.5f, 0.5f}, {0, 0}, {300, 50}, Color::White());
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = UiBuilder::CreateLabel(box->gameObject(), "Text", "", 20, Color::Black());
    world.RunFrames(1);
    world.Click(box->gameObject());
    ASSERT_TRUE(field->isFocused());
    // One press must have one effect: the first only takes the focus from the field, and the
    // window closes on the second. If both reacted to the same press, the window would already be
    // gone here.
    world.PressKey(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(window->activeSelf());
    world.PressKey(Key::Escape);
    EXPECT_FALSE(window->activeSelf());
}

}  // namespace
