/*
 * Drives a text field with simulated clicks, typed text and keys, and checks its text, caret,
 * selection and reports. FieldWorld wires the field to a text label and a placeholder and
 * subscribes to its two events, whose values gather in the lists of FieldReports. A test clicks
 * the field first, since typing reaches it only while it has focus, and then reads the field and
 * the lists.
 */
#include <gtest/gtest.h>

#include "platform/ui/input_field.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

// What the field reported. A base declared before the world, so it outlives the
// engine's teardown, which ends the edit of a focused field and reports it.
struct FieldReports {
    std::vector<std::string> changes, ended;
};

struct FieldWorld : FieldReports, UiWorld {
    FieldWorld() {
        Image* box = UiBuilder::CreatePanelAt(root(), "Field", {0.5f, 0.5f}, {0, 0}, {300, 50}, Color::White());
        Label* text = UiBuilder::CreateLabel(box->gameObject(), "Text", "", 20, Color::Black(), TextAnchor::MiddleLeft);
        Label* hint = UiBuilder::CreateLabel(box->gameObject(), "Placeholder", "Name", 20, Color::Black());
        field = box->gameObject()->AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = hint;
        field->onValueChanged.Subscribe([this](const std::string& value) { changes.push_back(value); });
        field->onEndEdit.Subscribe([this](const std::string& value) { ended.push_back(value); });
        // The labels are assigned by now, so this frame lets a test start with a settled field.
        RunFrames(1);
    }
    // The text arrives within one frame and is reported as one change: "Jon" adds one entry to
    // changes, not three.
    void Type(const std::string& text) {
        input().TypeText(text);
        RunFrames(1);
    }
    // The held key has to be down before the press and stay down through it, or the field would
    // see a plain key and move the caret without selecting.
    void Chord(Key held, Key key) {
        input().KeyChange(held, true);
        PressKey(key);
        input().KeyChange(held, false);
    }

    InputField* field = nullptr;
};

TEST(InputField, ClickFocusesAndTypingEditsAtTheCaret) {
    FieldWorld world;
    EXPECT_TRUE(world.field->placeholder->enabled());
    world.Type("ignored while unfocused");
    EXPECT_EQ(world.field->text(), "");

    world.Click(world.field->gameObject());
    ASSERT_TRUE(world.field->isFocused());
    world.Type("Jon");
    world.PressKey(Key::Backspace);
    world.Type("hn");
    EXPECT_EQ(world.field->text(), "John");
    EXPECT_EQ(world.field->textComponent->text(), "John");
    EXPECT_FALSE(world.field->placeholder->enabled());
    EXPECT_EQ(world.changes, (std::vector<std::string>{"Jon", "Jo", "John"}));

    // Home puts the caret at 0, Delete removes the "J" after it, and typing "j" leaves the caret
    // at 1.
    world.PressKey(Key::Home);
    world.PressKey(Key::Delete);
    world.Type("j");
    EXPECT_EQ(world.field->text(), "john");
    EXPECT_EQ(world.field->caretPosition(), 1);
}

TEST(InputField, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    FieldWorld world;
    // In UTF-8 é and ö take two bytes, so the caret and the selection must step by whole
    // characters.
    world.field->SetText("héllo wörld");
    world.Click(world.field->gameObject());
    EXPECT_EQ(world.field->SelectedText(), "héllo wörld") << "focus selects all";

    // End drops the selection made on focus and puts the caret last, so two steps left with Shift
    // take in "ld".
    world.PressKey(Key::End);
    world.Chord(Key::Shift, Key::Left);
    world.Chord(Key::Shift, Key::Left);
    EXPECT_EQ(world.field->SelectedText(), "ld");
    ASSERT_TRUE(world.field->SelectionRect().has_value());
    EXPECT_GT(world.field->SelectionRect()->size.x, 0);
    world.Type("k");
    EXPECT_EQ(world.field->text(), "héllo wörk");
    EXPECT_FALSE(world.field->HasSelection());
    EXPECT_TRUE(world.field->CaretRect().has_value());
}

TEST(InputField, EndEditOnReturnOrAPressElsewhere) {
    FieldWorld world;
    world.Click(world.field->gameObject());
    world.Type("a");
    world.PressKey(Key::Return);
    EXPECT_FALSE(world.field->isFocused());
    EXPECT_EQ(world.ended, (std::vector<std::string>{"a"}));

    world.Click(world.field->gameObject());
    // Near a corner of the screen, well away from the 300 by 50 field at the centre.
    world.Click(Vec2(5, 5));
    EXPECT_FALSE(world.field->isFocused());
    // Nothing was typed the second time; the end of the edit is reported all the same.
    EXPECT_EQ(world.ended.size(), 2u);
}

TEST(InputField, LimitAndEmailFilterTheText) {
    FieldWorld world;
    world.field->characterLimit = 5;
    world.field->contentType = ContentType::EmailAddress;
    world.Click(world.field->gameObject());
    // The space, the second @ and é are dropped, and the limit of 5 cuts the rest: "ab@cd".
    world.Type("a b@c@dé.efgh");
    EXPECT_EQ(world.field->text(), "ab@cd");
    // Text set from code is cut to the limit as well, not just typed text.
    world.field->SetText("0123456789");
    EXPECT_EQ(world.field->text(), "01234");
}

}  // namespace
