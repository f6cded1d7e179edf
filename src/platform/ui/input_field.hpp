#pragma once
// A one-line text entry. Pressing it focuses it (and selects all its text);
// while focused it takes the typed text, Backspace, Delete, Left/Right
// (with Shift: extend the selection), Home and End; Return ends the edit,
// and so does pressing anywhere else. The text shows in textComponent,
// the placeholder only while the text is empty. Caret and selection
// positions count code points.

#include <optional>
#include <string>

#include "platform/event.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/selectable.hpp"

namespace engine {

class Input;

enum class ContentType { Standard, EmailAddress };

class InputField : public Behaviour<InputField, Selectable> {
public:
    Ref<Label> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    Color caretColor = Color::FromBytes(50, 50, 50);
    Color selectionColor = Color::FromBytes(168, 206, 255, 192);
    float caretWidth = 2;
    float caretBlinkRate = 0.85f;  // blinks per second
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text) { Apply(Filter(text, {}), true); }
    void SetTextWithoutNotify(const std::string& text) { Apply(Filter(text, {}), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    int selectionFocusPosition() const { return caret_; }
    bool HasSelection() const { return anchor_ != caret_; }
    std::string SelectedText() const;

    // For the renderer, in textComponent's local space, while focused.
    std::optional<Rect> CaretRect() const;  // nothing during the off phase of the blink
    std::optional<Rect> SelectionRect() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void RemapReferences(const CloneContext& context) override;

private:
    int length() const;
    std::string Filter(std::string_view typed, std::string_view context) const;
    void Apply(std::string text, bool notify);
    void HandleKeys(const Input& input);
    // Replaces the code points from..to with text, leaving the caret after it.
    void Replace(int from, int to, std::string_view with);
    void Insert(std::string_view typed);
    void MoveCaret(int position, bool extend);
    void RefreshDisplay();
    TimedTask Blink();
    void RestartBlink();
    float OffsetOf(int position) const;
    Rect LineBox() const;

    std::string text_;
    bool focused_ = false;
    int caret_ = 0;
    int anchor_ = 0;
    double focusTime_ = 0;
    TaskHandle blink_;
};

}  // namespace engine
