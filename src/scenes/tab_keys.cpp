/*
 * Polls the number keys each frame and forwards a press to UiController as a tab id, unless
 * something else owns the keyboard.
 */
#include "scenes/tab_keys.hpp"

#include <array>

#include "game/ui_controller.hpp"
#include "gallery/view/choise_art.hpp"
#include "platform/engine.hpp"
#include "platform/ui/window_stack.hpp"

namespace scenes {
namespace {

// The index plus one is the tab id, so this order must match the bar's.
constexpr std::array kTabKeys = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3, engine::Key::Alpha4};

}  // namespace

void TabKeys::Update() {
    auto& engine = engine::Engine::Current();
    if (!ui || ChoiseArt::galleryIsOpen || engine::InputFieldHasFocus(engine)) return;
    const engine::WindowStack* windows = engine::WindowStack::Of(engine);
    if (windows && !windows->empty()) return;
    for (std::size_t i = 0; i < kTabKeys.size(); ++i) {
        if (engine.input().GetKeyDown(kTabKeys[i])) {
            ui->ChoiseParty(static_cast<std::int32_t>(i + 1));
            // One tab per frame: with several keys pressed at once, the lowest number wins.
            return;
        }
    }
}

}  // namespace scenes
