#pragma once
// The settings: the gear button on the painting screen and the panel it opens,
// a plain list of rows (sound, music, vibration, language, save export and import). Further rows go
// through SettingsRows::Add; the panel grows with them.

#include "platform/game_object.hpp"
#include "platform/ui/ui_builder.hpp"

class SettingsController;
class UiController;

namespace scenes {

class SettingsRows {
public:
    static constexpr float kRowHeight = 76;
    static constexpr float kWidth = 480;

    explicit SettingsRows(engine::GameObject* card);
    // A new row at the bottom: an icon disc and a translated caption on its left;
    // the row's controls go on its right (anchor right middle). A row with one
    // narrow control leaves its caption more room.
    static constexpr float kCaptionWidth = 150;
    static constexpr float kWideCaptionWidth = 250;
    engine::GameObject* Add(const char* name, const char* icon, const char* captionKey,
                            float captionWidth = kCaptionWidth);

private:
    engine::GameObject* card_;
    int rows_ = 0;
};

// The controllers' object (settings, sound, music) and the gear button in the
// column, the panel over the column's top; its windows open over the canvas.
void BuildSettings(engine::Scene& scene, engine::GameObject* canvas, engine::GameObject* column, UiController& ui);

}  // namespace scenes
