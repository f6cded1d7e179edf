/*
 * Turns an Escape press into closing one window, the last pushed that still exists. BeforeUpdate
 * leads through CloseTop to that entry's action, which for a StackedWindow is CloseByEscape.
 * CloseTop leaves the entry in place; it goes when hiding the window reaches Unregister, through
 * OnDisable or SetShownByScale.
 */
#include "platform/ui/window_stack.hpp"

#include <algorithm>

#include "platform/ui/event_system.hpp"
#include "platform/ui/input_field.hpp"

namespace engine {

bool InputFieldHasFocus(Engine& engine) {
    const auto* events = engine.GetSystem<EventSystem>();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->isFocused();
}

int WindowStack::Push(GameObject* window, CloseAction close) {
    // Ids start at 1, so StackedWindow can use 0 for "not on the stack".
    const int id = nextId_++;
    entries_.push_back({id, Ref<GameObject>(window), std::move(close)});
    return id;
}

void WindowStack::Remove(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void WindowStack::DropGone() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.window; });
}

bool WindowStack::CloseTop() {
    DropGone();
    if (entries_.empty()) return false;
    // Copied: the action removes its entry when it hides the window, and may open the next one.
    const CloseAction close = entries_.back().close;
    // An empty action counts as a refusal, and nothing below the top entry is tried.
    return close && close();
}

bool WindowStack::empty() const { return size() == 0; }

std::size_t WindowStack::size() const {
    // Being const, this cannot drop entries of vanished windows, so it counts only the live ones.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return bool(entry.window); }));
}

GameObject* WindowStack::top() const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->window) return it->window.get();
    }
    return nullptr;
}

void WindowStack::BeforeUpdate() {
    Engine& engine = Engine::Current();
    if (!engine.input().GetKeyDown(Key::Escape) || InputFieldHasFocus(engine)) return;
    CloseTop();
}

void StackedWindow::OnEnable() {
    if (!shownByScale || transform().localScale().x > 0) Register();
}

void StackedWindow::OnDisable() { Unregister(); }

void StackedWindow::SetShownByScale(bool shown) {
    // Leaving first lets a window shown again move to the top: with A as 1 and B as 2, A returns
    // as 3. Otherwise Register would stop at the old id_.
    Unregister();
    if (shown && gameObject()->activeInHierarchy()) Register();
}

void StackedWindow::Register() {
    WindowStack* stack = WindowStack::Of(Engine::Current());
    if (!stack || id_) return;
    // Read when Escape comes: the opener sets the fields after adding this.
    Ref<StackedWindow> self(this);
    id_ = stack->Push(gameObject(), [self] { return self && self->CloseByEscape(); });
}

void StackedWindow::Unregister() {
    if (WindowStack* stack = WindowStack::Of(Engine::Current()); stack && id_) stack->Remove(id_);
    id_ = 0;
}

bool StackedWindow::CloseByEscape() {
    if (mustAnswer) return false;
    if (closeButton) {
        // A hidden or disabled button keeps the window open; close and deactivation are not tried
        // instead.
        if (!closeButton->gameObject()->activeInHierarchy() || !closeButton->interactable()) return false;
        closeButton->onClick.Invoke();
    } else if (close) {
        close();
    } else {
        gameObject()->SetActive(false);
    }
    return true;
}

void SetShownByScale(GameObject& window, bool shown) {
    window.transform().SetLocalScale(Vec3(shown ? 1.0f : 0.0f));
    if (auto* stacked = window.GetComponent<StackedWindow>()) stacked->SetShownByScale(shown);
}

}  // namespace engine
