#pragma once
// The settings rows that move the saved game through the clipboard: "Export
// save" copies it out (and writes the file beside the store), "Import save"
// asks, then takes the clipboard's save in place of the game and reloads it.

#include "platform/game_object.hpp"

class UiController;

namespace scenes {

class SettingsRows;

void BuildSaveTransferRows(SettingsRows& rows, engine::GameObject* canvas, UiController& ui);

}  // namespace scenes
