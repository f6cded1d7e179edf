#pragma once
// The gallery's screens over the room: the gallery button of the painting
// screen, and while the gallery is open the back button, the dots row, the
// upgrades panel, the unlock window, the secret picture's window and the
// coming-soon window.

namespace engine {
class GameObject;
}  // namespace engine
class ChoiseArt;

namespace scenes {

// Into the painting screen's portrait column.
void BuildGalleryPanels(engine::GameObject* column, ChoiseArt& view);

}  // namespace scenes
