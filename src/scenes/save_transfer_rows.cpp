/*
 * Adds an export and an import row to the settings and carries out what they start. Export runs at
 * once, while import asks first, then passes the clipboard text to core::ImportSave and reloads
 * the game only on success. Both report their outcome through Tell, which opens a notice on the
 * canvas.
 */
#include "scenes/save_transfer_rows.hpp"

#include "core/saves/save_exchange.hpp"
#include "game/ui_controller.hpp"
#include "platform/clipboard/clipboard.hpp"
#include "platform/engine.hpp"
#include "scenes/notice_window.hpp"
#include "scenes/palette.hpp"
#include "scenes/settings_panel.hpp"
#include "text/localization/localization_controller.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

// Half of this height, 26, is used as the corner radius, so the button has fully rounded ends.
constexpr Vec2 kButton{112, 52};

std::string Tr(const char* key) { return LocalizationController::Translate(key); }

engine::Button* RowButton(engine::GameObject* row, const char* icon) {
    engine::ButtonStyle style;
    style.background = palette::kInk;
    style.cornerRadius = kButton.y / 2;
    engine::Button* button = engine::UiBuilder::CreateButton(row, "Button", "", kButton, style);
    engine::Place(button, {1, 0.5f}, {-18, 0}, kButton, Vec2(1, 0.5f));
    engine::Place(engine::UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon(icon), Vec2(28),
                                                 Color::White()),
                  {0.5f, 0.5f}, Vec2(0), Vec2(28));
    return button;
}

void Tell(engine::GameObject* canvas, const char* titleKey, const std::string& text) {
    OpenNotice(canvas, "SaveTransferNotice", Tr(titleKey), text, {{"Ok", Tr("ui_ok"), nullptr, palette::kInk}});
}

void Export(engine::GameObject* canvas) {
    const core::ExchangeOutcome outcome =
        core::ExportSave(engine::Engine::Current().application().persistentDataPath());
    if (outcome.done) {
        Tell(canvas, "ui_save_exported_title", WithValue(Tr("ui_save_exported_text"), outcome.detail));
    } else {
        // On failure the detail is the whole message, whereas on success it is a value set into a
        // translated sentence.
        Tell(canvas, "ui_save_not_exported_title", outcome.detail);
    }
}

void Import(engine::GameObject* canvas, engine::Ref<UiController> ui) {
    const auto text = engine::Clipboard::GetText();
    // A clipboard without text and one with empty text are treated alike, and ImportSave is not
    // called for either.
    if (!text || text->empty()) {
        Tell(canvas, "ui_save_not_imported_title", Tr("ui_clipboard_has_no_text"));
        return;
    }
    const core::ExchangeOutcome outcome = core::ImportSave(*text);
    // Returning here keeps a failed import from reaching the reload below.
    if (!outcome.done) {
        Tell(canvas, "ui_save_not_imported_title", WithValue(Tr("ui_save_not_imported_text"), outcome.detail));
        return;
    }
    // The reload has to follow ImportSave, since it picks up the save just put in place. If the
    // controller is gone the reload is skipped, but the player is still told of the import.
    if (ui) ui->ReloadSavedGame();
    Tell(canvas, "ui_save_imported_title", Tr("ui_save_imported_text"));
}

}  // namespace

void BuildSaveTransferRows(SettingsRows& rows, engine::GameObject* canvas, UiController& ui) {
    // The click handlers outlive this function, so they hold Refs and test them when they run.
    engine::Ref<engine::GameObject> screen(canvas);
    RowButton(rows.Add("ExportSaveRow", "share-alt", "ui_export_save", SettingsRows::kWideCaptionWidth), "share-alt")->onClick.Subscribe([screen] {
        if (screen) Export(screen.get());
    });
    engine::Ref<UiController> controller(&ui);
    RowButton(rows.Add("ImportSaveRow", "download", "ui_import_save", SettingsRows::kWideCaptionWidth), "download")
        ->onClick.Subscribe([screen, controller] {
            if (!screen) return;
            // Only "Replace" carries an action. The clipboard is read after that answer and not
            // when the row is pressed, so text copied while the question is open is what gets
            // imported. The inner handler tests the screen again because time passes between the
            // two presses.
            OpenNotice(screen.get(), "ImportSaveQuestion", Tr("ui_import_save"), Tr("ui_import_save_question"),
                       {{"Cancel", Tr("ui_cancel"), nullptr, palette::kBarBack, palette::kInk},
                        {"Replace", Tr("ui_replace"), [screen, controller] {
                             if (screen) Import(screen.get(), controller);
                         },
                         palette::kInk}});
        });
}

}  // namespace scenes
