#pragma once
// The windows and panels open over the screen, in the order they were shown.
// Escape closes the topmost one (and does nothing with none open); a focused
// input field takes the Escape for itself. A window shown by activating its
// object carries a StackedWindow; one shown by other means (its scale) pushes
// and removes itself.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/object.hpp"
#include "platform/ui/button.hpp"

namespace engine {

// True while a focused input field takes the keys (shortcut keys then wait).
bool InputFieldHasFocus(Engine& engine);

class WindowStack final : public FrameSystem {
public:
    // Closes the window; false when it stays open (a question that must be
    // answered: Escape then leaves it, and what is below it, open).
    using CloseAction = std::function<bool()>;

    // The stack of the engine (installed with the UI systems).
    static WindowStack* Of(Engine& engine) { return engine.GetSystem<WindowStack>(); }

    // Registers a window that has just been shown; the id removes it again,
    // which whatever hides the window does (Escape only runs the action: a
    // window that refuses to close stays on the stack).
    int Push(GameObject* window, CloseAction close);
    void Remove(int id);
    // Runs the close action of the topmost window; false when none is open or it cannot be closed.
    bool CloseTop();
    bool empty() const;
    std::size_t size() const;
    // The topmost window (null when none is open).
    GameObject* top() const;

    void BeforeUpdate() override;

private:
    struct Entry {
        int id;
        Ref<GameObject> window;
        CloseAction close;
    };
    void DropGone();

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

// On a window: on the stack while it is shown. A window shown by activating
// its object is followed by itself; one shown by its scale (shownByScale) is
// told through SetShownByScale. Escape clicks its close button (when that is
// there, active and interactable), runs its close action, or else
// deactivates the object.
class StackedWindow : public Behaviour<StackedWindow> {
public:
    std::function<void()> close;
    Ref<Button> closeButton;
    // A question that needs an answer: Escape does not close it.
    bool mustAnswer = false;
    bool shownByScale = false;

    void OnEnable() override;
    void OnDisable() override;
    // For a window shown by its scale: shown goes on top of the stack, hidden leaves it.
    void SetShownByScale(bool shown);
    // What Escape does; false when the window stays.
    bool CloseByEscape();

private:
    void Register();
    void Unregister();

    int id_ = 0;
};

// Shows a window by setting its scale to 1, or hides it by 0, and tells its
// StackedWindow (if it has one) so the stack follows.
void SetShownByScale(GameObject& window, bool shown);

}  // namespace engine
