/*
 * Builds the settings: an object with the sound, settings and language controllers, a looping
 * music source, the gear button and the panel it unfolds. The gear, the cross and the dim all go
 * through the same toggle, ClickSettingBt, and the switches call a method of SettingsController.
 * That controller gets the "off" marks, the dim and the card through its fields. Rows are stacked
 * by one SettingsRows object, which counts them and lengthens the card with each addition. The
 * controllers are created before the panel, since the panel's handlers refer to them.
 */
#include "scenes/settings_panel.hpp"

#include "device/settings/language_choice.hpp"
#include "device/settings/settings_controller.hpp"
#include "device/settings/sound_controller.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/haptics/haptics.hpp"
#include "platform/scene.hpp"
#include "production/production_hooks.hpp"
#include "scenes/palette.hpp"
#include "scenes/save_transfer_rows.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using window_kit::OnClick;

// The room above the first row and below the last one. The card's first size and SettingsRows::Add
// both use these values and have to agree on them.
constexpr float kTitleRoom = 74;
constexpr float kBottomRoom = 18;
constexpr Vec2 kSwitch{112, 52};
constexpr float kGear = 52;

// A green pill with the row's icon; its "off" mark, a grey pill with a cross, lies over it.
engine::GameObject* Switch(engine::GameObject* row, const char* icon, engine::Button*& button) {
    engine::ButtonStyle style;
    style.background = palette::kGreen;
    style.cornerRadius = kSwitch.y / 2;
    button = UiBuilder::CreateButton(row, "Switch", "", kSwitch, style);
    Place(button, {1, 0.5f}, {-18, 0}, kSwitch, Vec2(1, 0.5f));
    Place(UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon(icon), Vec2(28), Color::White()),
          {0.5f, 0.5f}, Vec2(0), Vec2(28));
    // The mark is stretched over the whole button and hides its green face and icon. It ignores
    // raycasts, as does its cross, so a tap still reaches the button below and can switch the
    // setting on again.
    engine::Image* off = UiBuilder::CreatePanel(button->gameObject(), "Off", {0, 0}, {1, 1}, engine::Vec4(0),
                                                palette::kBarBack, kSwitch.y / 2);
    off->raycastTarget = false;
    engine::Image* cross =
        UiBuilder::CreateImage(off->gameObject(), "Icon", engine::Sprite::Icon("times"), Vec2(26), palette::kInkSoft);
    cross->raycastTarget = false;
    Place(cross, {0.5f, 0.5f}, Vec2(0), Vec2(26));
    // The switch looks on until the returned object is activated.
    off->gameObject()->SetActive(false);
    return off->gameObject();
}

// The value of right is the distance from the row's right edge to the arrow's right edge, because
// anchor and pivot are both right middle.
engine::Button* Arrow(engine::GameObject* row, const char* name, const char* glyph, float right) {
    engine::ButtonStyle style{palette::kInk, Color::White(), 26, 22};
    engine::Button* button = UiBuilder::CreateButton(row, name, glyph, Vec2(44), style);
    Place(button, {1, 0.5f}, {-right, 0}, Vec2(44), Vec2(1, 0.5f));
    return button;
}

// The controls are laid out from the right edge. Next covers 18 to 62, the name has offset 66 and
// width 130, and Previous starts where those end, at 66 + 130 = 196, and reaches 240. In a row 480
// wide that leaves the left 240 for the icon and the caption, which starts at 88 and is 150 wide
// by default.
void BuildLanguageRow(SettingsRows& rows, engine::GameObject* controllers) {
    engine::GameObject* row = rows.Add("LanguageRow", "globe", "ui_language");
    auto* choice = controllers->AddComponent<device::LanguageChoice>();
    OnClick(Arrow(row, "Next", "\u203A", 18), *choice, [](device::LanguageChoice& c) { c.Next(); });
    choice->nameLabel = widgets::BoldLabelAt(row, "LanguageName", 22, palette::kInk, TextAnchor::MiddleCenter,
                                             {1, 0.5f}, {-66, 0}, {130, 44});
    OnClick(Arrow(row, "Previous", "\u2039", 196), *choice, [](device::LanguageChoice& c) { c.Previous(); });
}

// Dims the screen behind the open panel; a tap on it, or Escape, closes the panel.
void WireDim(engine::Image* dim, SettingsController& settings, engine::Button* close) {
    // ClickSettingBt both opens and closes, so the state is checked first; without that, a tap on
    // the dim while the panel is closed would open it.
    OnClick(window_kit::TapOn(dim), settings, [](SettingsController& s) {
        if (s.stateShow) s.ClickSettingBt();
    });
    // The dim stands for the panel on the window stack, because the card itself is hidden by its
    // scale and not by being deactivated.
    window_kit::OnWindowStack(dim->gameObject(), close);
    settings.blackScreen = dim->gameObject();
}

// Over the painting screen's column, at the same place in it (the canvas and the column share their centre).
void BuildPanel(engine::GameObject* canvas, engine::GameObject* controllers, SettingsController& settings, UiController& ui) {
    // The dim is created before the card, so the card comes later among the canvas's children and
    // lies in front of it.
    engine::Image* dim = window_kit::Dim(canvas, "SettingsDim");
    engine::Image* card =
        UiBuilder::CreatePanelAt(canvas, "SettingsPanel", {0.5f, 1}, {0, -150},
                                 {SettingsRows::kWidth, kTitleRoom + kBottomRoom}, window_kit::kCardBack, 28);
    engine::GameObject* body = card->gameObject();
    engine::Label* title = widgets::BoldLabelAt(body, "Title", 30, palette::kInk, TextAnchor::MiddleCenter, {0.5f, 1},
                                                {0, -40}, {SettingsRows::kWidth - 140, 44});
    window_kit::Translate(title, "ui_settings");
    engine::Button* close = window_kit::CloseButton(body);
    OnClick(close, settings, [](SettingsController& s) { s.ClickSettingBt(); });
    WireDim(dim, settings, close);

    // One SettingsRows has to serve the whole panel, including the save rows. A second one would
    // count from 0 again and lay its rows over the first ones.
    SettingsRows rows(body);
    // Switch overwrites this pointer on each call, so a handler must be attached before the next
    // switch is made.
    engine::Button* button = nullptr;
    settings.img_lock_Sound = Switch(rows.Add("SoundRow", "volume-up", "ui_sound"), "volume-up", button);
    OnClick(button, settings, [](SettingsController& s) { s.ClickSound(); });
    settings.img_lock_Musick = Switch(rows.Add("MusicRow", "music", "ui_music"), "music", button);
    OnClick(button, settings, [](SettingsController& s) { s.ClickMusick(); });
    settings.img_lock_Vibro = Switch(rows.Add("VibrationRow", "mobile", "ui_vibration"), "mobile", button);
    OnClick(button, settings, [](SettingsController& s) { s.ClickVibro(); });
    BuildLanguageRow(rows, controllers);
    BuildSaveTransferRows(rows, canvas, ui);

    // Folded away until the gear opens it.
    card->transform().SetLocalScale({1, 0, 1});
    settings.settings_panel = body;
}

// The gear goes in the column, so it keeps its place beside the picture on a wide window.
void BuildGear(engine::GameObject* column, SettingsController& settings) {
    engine::ButtonStyle style;
    style.background = palette::kInk;
    style.cornerRadius = kGear / 2;
    engine::Button* gear = UiBuilder::CreateButton(column, "SettingsButton", "", Vec2(kGear), style);
    Place(gear, {0, 1}, {88, -150}, Vec2(kGear));
    Place(UiBuilder::CreateImage(gear->gameObject(), "Icon", engine::Sprite::Icon("cog"), Vec2(30), Color::White()),
          {0.5f, 0.5f}, Vec2(0), Vec2(30));
    OnClick(gear, settings, [](SettingsController& s) { s.ClickSettingBt(); });
}

}  // namespace

SettingsRows::SettingsRows(engine::GameObject* card) : card_(card) {}

// The row's top is taken before the count goes up and the card's height after it. For the third
// row rows_ is 2, so top is 74 + 2 * 76 = 226; the count becomes 3 and the card 74 + 3 * 76 + 18 =
// 320 high.
engine::GameObject* SettingsRows::Add(const char* name, const char* icon, const char* captionKey, float captionWidth) {
    const float top = kTitleRoom + kRowHeight * static_cast<float>(rows_);
    ++rows_;
    engine::RectTransform* frame = card_->transform().rect();
    // The height is worked out anew from the count, not added to the old one, so the card's
    // starting height does not matter here.
    frame->SetSizeDelta({kWidth, kTitleRoom + kRowHeight * static_cast<float>(rows_) + kBottomRoom});
    engine::RectTransform* row = UiBuilder::CreateRect(card_, name, {kWidth, kRowHeight});
    // Rows hang from the card's top edge, so earlier ones keep their distance from it when the
    // card gets longer.
    row->SetAnchor({0.5f, 1}, {0.5f, 1});
    row->SetAnchoredPosition({0, -top});
    widgets::IconDisc(row->gameObject(), "Icon", 22, 52, palette::kStudioWall, icon, palette::kInk);
    window_kit::Translate(widgets::BoldLabelAt(row->gameObject(), "Caption", 24, palette::kInk, TextAnchor::MiddleLeft,
                                               {0, 0.5f}, {88, 0}, {captionWidth, 44}),
                          captionKey);
    return row->gameObject();
}

void BuildSettings(engine::Scene& scene, engine::GameObject* canvas, engine::GameObject* column, UiController& ui) {
    engine::GameObject* controllers = scene.CreateObject("Settings");
    auto* effects = controllers->AddComponent<engine::AudioSource>();
    effects->playOnAwake = false;
    auto* sound = controllers->AddComponent<SoundController>();
    auto* settings = controllers->AddComponent<SettingsController>();

    // The music has an object of its own, apart from the source for effects, so the two volumes
    // and clips do not mix.
    engine::GameObject* musicObject = scene.CreateObject("Music");
    auto* music = musicObject->AddComponent<engine::AudioSource>();
    music->clip = engine::AudioClip::Load(SoundController::kMusicClip);
    music->loop = true;
    // Silent until the settings give it the stored volume.
    music->SetVolume(0);
    sound->_AudioSourceMusick = music;

    // Every purchase of a slot or an upgrade button is heard and felt.
    production::ProductionHooks::upgradeFeedback = [] {
        SoundController::PlaySoundUpgrade();
        engine::Haptics::Light();
    };

    BuildGear(column, *settings);
    BuildPanel(canvas, controllers, *settings, ui);
}

}  // namespace scenes
