/*
 * Edits one line of UTF-8 text and tells the renderer where the caret and selection lie. While
 * focused, each Update passes typed text and then keys to small edits, which meet in Replace and
 * then Apply, where the text is stored, shown and announced. Text set by code is filtered and
 * enters at Apply. The caret and the anchor count code points, so they are converted to byte
 * offsets before the string is cut. Focus starts and stops the blink task, and the end of focus
 * raises onEndEdit.
 */
#include "platform/ui/input_field.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/draw_revision.hpp"
#include "platform/engine.hpp"
#include "platform/ui/utf8.hpp"

namespace engine {
namespace {

constexpr std::string_view kEmailSymbols = "!#$%&'*+-/=?^_`{|}~.@";

// The range test must precede the cast: U+0141 cut down to a char would be 0x41 and pass as 'A'.
bool AllowedInEmail(char32_t c) {
    if (c >= 0x80) return false;
    const char ascii = static_cast<char>(c);
    return std::isalnum(static_cast<unsigned char>(ascii)) || kEmailSymbols.find(ascii) != std::string_view::npos;
}

double Now() { return Engine::Current().time().unscaledTime; }

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    if (Label* label = textComponent.get()) {
        // What the player typed is shown as typed, on one line.
        label->SetRichText(false);
        label->SetWrap(false);
    }
    // Brings the label and placeholder in line with the starting text before any edit.
    RefreshDisplay();
}

void InputField::RemapReferences(const CloneContext& context) {
    Selectable::RemapReferences(context);
    context.Remap(textComponent);
    context.Remap(placeholder);
}

int InputField::length() const { return static_cast<int>(CountCodePoints(text_)); }

// The anchor may lie on either side of the caret. In "héllo" with anchor 3 and caret 1, code
// points 1 to 3 are bytes 1 to 4, which gives "él".
std::string InputField::SelectedText() const {
    const auto lo = static_cast<std::size_t>(std::min(anchor_, caret_));
    const auto hi = static_cast<std::size_t>(std::max(anchor_, caret_));
    const std::size_t from = ByteOffsetOfCodePoint(text_, lo);
    return text_.substr(from, ByteOffsetOfCodePoint(text_, hi) - from);
}

// Returns what may be kept of the typed text; the existing text only tells whether an '@' is
// already there. For an e-mail field with no '@' yet, "a@b@c" becomes "a@bc".
std::string InputField::Filter(std::string_view typed, std::string_view existing) const {
    std::string out;
    bool hasAt = existing.find('@') != std::string_view::npos;
    for (std::size_t offset = 0; offset < typed.size();) {
        // Decoding moves the offset on, which is why the loop has no step of its own.
        const char32_t c = DecodeUtf8At(typed, offset);
        // Tabs and line breaks fall below 0x20, so the text stays on one line.
        if (c < 0x20 || c == 0x7F || c == kReplacementCharacter) continue;
        if (contentType == ContentType::EmailAddress) {
            if (!AllowedInEmail(c) || (c == '@' && hasAt)) continue;
            hasAt = hasAt || c == '@';
        }
        out += EncodeUtf8(c);
    }
    return out;
}

// The only place that writes the text. Listeners run last, so they find the text, caret and
// display already up to date.
void InputField::Apply(std::string text, bool notify) {
    if (characterLimit > 0 && CountCodePoints(text) > static_cast<std::size_t>(characterLimit)) {
        // Cuts between characters, never inside one: a limit of 2 on "aéb" keeps 3 bytes.
        text.resize(ByteOffsetOfCodePoint(text, static_cast<std::size_t>(characterLimit)));
    }
    const bool changed = text != text_;
    text_ = std::move(text);
    // Must follow the assignment, since length() counts the stored text.
    caret_ = std::clamp(caret_, 0, length());
    anchor_ = std::clamp(anchor_, 0, length());
    RefreshDisplay();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::RefreshDisplay() {
    if (Label* label = textComponent.get()) label->SetText(text_);
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Only a new focus selects everything; activating a focused field again leaves its caret and
    // selection alone.
    if (!focused_) {
        anchor_ = 0;
        caret_ = length();
    }
    focused_ = true;
    focusTime_ = Now();
    RestartBlink();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so no new blink task starts, and a listener that deactivates
    // the field again returns at the check above. One edit thus ends once.
    focused_ = false;
    anchor_ = caret_;
    RestartBlink();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Pressing a field that is still selected after Return focuses it again.
    ActivateInputField();
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::SetCaretPosition(int position) {
    caret_ = anchor_ = std::clamp(position, 0, length());
    focusTime_ = Now();
    RestartBlink();
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) return DeactivateInputField();
    const Input& input = Engine::Current().input();
    // Text goes in before the keys, so a character that arrives in the same frame as Return is
    // still part of the edit.
    if (!input.typedText().empty()) Insert(input.typedText());
    HandleKeys(input);
}

// The caret blinks by time alone: a task wakes at every turn and tells the
// screen, so a loop that sleeps between changes still shows the blink.
TimedTask InputField::Blink() {
    while (focused_ && caretBlinkRate > 0) {
        const double half = 0.5 / caretBlinkRate;
        // The wait is measured from focusTime_ each time, so delays don't add up. At 0.5 blinks
        // per second a half lasts 1 s; 2.3 s after focus the task waits 0.7 s.
        const double intoHalf = std::fmod(Now() - focusTime_, half);
        co_await WaitForSecondsRealtime(half - intoHalf);
        DrawRevision::Bump();
    }
}

void InputField::RestartBlink() {
    // The old task goes first, so at most one blinks for this field.
    StopTask(blink_);
    DrawRevision::Bump();
    if (focused_) blink_ = StartTask(Blink());
}

void InputField::Replace(int from, int to, std::string_view with) {
    // Both offsets are taken from the old text, before Apply replaces it.
    const std::size_t begin = ByteOffsetOfCodePoint(text_, static_cast<std::size_t>(from));
    const std::size_t end = ByteOffsetOfCodePoint(text_, static_cast<std::size_t>(to));
    std::string next = text_.substr(0, begin);
    next += with;
    next += text_.substr(end);
    // Set before Apply, which clamps it to the new text and then calls the listeners.
    caret_ = anchor_ = from + static_cast<int>(CountCodePoints(with));
    focusTime_ = Now();
    Apply(std::move(next), true);
}

void InputField::Insert(std::string_view typed) {
    const int from = std::min(anchor_, caret_);
    const int to = std::max(anchor_, caret_);
    std::string filtered = Filter(typed, text_);
    if (characterLimit > 0) {
        // The selection is about to go, so its length counts as room: with limit 5, 5 characters
        // and 2 selected, 2 may come in. Trimming the insert here keeps Apply from cutting the
        // text after the caret instead.
        const int room = std::max(0, characterLimit - (length() - (to - from)));
        filtered.resize(ByteOffsetOfCodePoint(filtered, static_cast<std::size_t>(room)));
    }
    if (filtered.empty() && from == to) return;
    Replace(from, to, filtered);
}

void InputField::MoveCaret(int position, bool extend) {
    caret_ = std::clamp(position, 0, length());
    if (!extend) anchor_ = caret_;
    // Restarts the blink phase, so the caret shows while it moves.
    focusTime_ = Now();
}

void InputField::HandleKeys(const Input& input) {
    const bool shift = input.GetKey(Key::Shift);
    const int lo = std::min(anchor_, caret_);
    const int hi = std::max(anchor_, caret_);
    if (input.GetKeyDown(Key::Backspace)) {
        if (HasSelection()) {
            Replace(lo, hi, "");
        } else if (caret_ > 0) {
            Replace(caret_ - 1, caret_, "");
        }
    }
    if (input.GetKeyDown(Key::Delete)) {
        if (HasSelection()) {
            Replace(lo, hi, "");
        } else if (caret_ < length()) {
            Replace(caret_, caret_ + 1, "");
        }
    }
    // Without Shift an arrow first collapses a selection to its edge: for 2 to 5, Left goes to 2
    // and Right to 5. MoveCaret clamps a step past either end.
    if (input.GetKeyDown(Key::Left)) MoveCaret(!shift && HasSelection() ? lo : caret_ - 1, shift);
    if (input.GetKeyDown(Key::Right)) MoveCaret(!shift && HasSelection() ? hi : caret_ + 1, shift);
    if (input.GetKeyDown(Key::Home)) MoveCaret(0, shift);
    if (input.GetKeyDown(Key::End)) MoveCaret(length(), shift);
    if (input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Escape)) DeactivateInputField();
}

Rect InputField::LineBox() const {
    const Label* label = textComponent.get();
    const RectTransform* rt = label ? label->gameObject()->transform().rect() : nullptr;
    const Rect rect = rt ? rt->rect() : Rect{};
    const FontStyle style{label ? label->Layout().fontSize : 0, label && label->bold()};
    const float height = TextMetrics::Current().LineHeight(style) * (label ? label->lineSpacing() : 1);
    // Y grows upwards, so the free height is taken off the top. With 20 to spare and a fraction of
    // 0.5, the line starts 10 below the top.
    const float top = rect.max().y - (rect.size.y - height) *
                                         VerticalFractionFromTop(label ? label->alignment() : TextAnchor::UpperLeft);
    return {{rect.min.x, top - height}, {rect.size.x, height}};
}

float InputField::OffsetOf(int position) const {
    const Label* label = textComponent.get();
    if (!label) return 0;
    const FontStyle style{label->Layout().fontSize, label->bold()};
    const Rect box = LineBox();
    const float full = TextMetrics::Current().Width(text_, style);
    // Aligns the whole text first, then adds the width before the position. In a box 200 wide from
    // x = 0, text 80 wide at fraction 0.5 starts at 60, and a 30 wide prefix puts the caret at 90.
    const float start = box.min.x + (box.size.x - full) * HorizontalFraction(label->alignment());
    const std::size_t bytes = ByteOffsetOfCodePoint(text_, static_cast<std::size_t>(std::max(position, 0)));
    return start + TextMetrics::Current().Width(std::string_view(text_).substr(0, bytes), style);
}

std::optional<Rect> InputField::CaretRect() const {
    if (!focused_ || HasSelection() || !textComponent) return std::nullopt;
    // A rate of 0 gives a steady caret and keeps the division away from zero.
    if (caretBlinkRate > 0) {
        const double period = 1.0 / caretBlinkRate;
        // Visible in the first half of each period, so resetting focusTime_ shows the caret at
        // once.
        if (std::fmod(Now() - focusTime_, period) >= period / 2) return std::nullopt;
    }
    const Rect box = LineBox();
    return Rect{{OffsetOf(caret_) - caretWidth / 2, box.min.y}, {caretWidth, box.size.y}};
}

std::optional<Rect> InputField::SelectionRect() const {
    if (!focused_ || !HasSelection() || !textComponent) return std::nullopt;
    const Rect box = LineBox();
    // Ordering the ends keeps the width positive when the selection was made leftwards.
    const float x0 = OffsetOf(std::min(anchor_, caret_));
    const float x1 = OffsetOf(std::max(anchor_, caret_));
    return Rect{{x0, box.min.y}, {x1 - x0, box.size.y}};
}

}  // namespace engine
