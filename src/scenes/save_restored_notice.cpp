#include "scenes/save_restored_notice.hpp"

#include <cstdio>

#include "platform/engine.hpp"
#include "platform/prefs/backup_names.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/ui/ui_builder.hpp"
#include "platform/ui/window_stack.hpp"
#include "scenes/palette.hpp"
#include "text/localization/localization_controller.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::UiBuilder;
using engine::Vec2;

constexpr Color kDim = Color::FromBytes(10, 20, 28, 150);
constexpr Vec2 kCentre{0.5f, 0.5f};

std::string Shown(const std::string& backup) {
    const auto stamp = engine::ParseBackupName(backup);
    if (!stamp) return backup;
    const engine::DateTime& t = stamp->taken;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

std::string WithValue(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void Open(engine::GameObject* canvas, const std::string& backup) {
    // The dim layer takes every pointer: the notice is read before play goes on.
    engine::GameObject* dim =
        UiBuilder::CreatePanel(canvas, "SaveRestoredNotice", {0, 0}, {1, 1}, engine::Vec4(0), kDim)->gameObject();
    engine::Ref<engine::GameObject> window(dim);
    auto close = [window] {
        if (window) engine::Engine::Current().Destroy(window.get());
    };
    dim->AddComponent<engine::StackedWindow>()->close = close;

    engine::GameObject* card =
        UiBuilder::CreatePanelAt(dim, "Card", kCentre, {0, 0}, {460, 300}, Color::White(), 26)->gameObject();
    engine::Label* title = UiBuilder::CreateLabel(card, "Title", LocalizationController::Translate("ui_save_restored_title"),
                                                  30, palette::kInk);
    title->SetBold(true);
    engine::Place(title, {0.5f, 1}, {0, -48}, {410, 50}, kCentre);
    engine::Label* text = UiBuilder::CreateLabel(
        card, "Text", WithValue(LocalizationController::Translate("ui_save_restored_text"), Shown(backup)), 22,
        palette::kInkSoft, engine::TextAnchor::UpperCenter);
    engine::Place(text, {0.5f, 1}, {0, -140}, {400, 120}, kCentre);

    engine::ButtonStyle style;
    style.background = palette::kInk;
    style.cornerRadius = 22;
    engine::Button* ok = UiBuilder::CreateButton(card, "Ok", LocalizationController::Translate("ui_ok"), {200, 60}, style);
    engine::Place(ok, {0.5f, 0}, {0, 52}, {200, 60}, kCentre);
    ok->onClick.Subscribe(close);
}

}  // namespace

void SaveRestoredNotice::Start() {
    if (auto backup = engine::PrefsStore::TakeRestoredBackup()) Open(gameObject(), *backup);
}

}  // namespace scenes
