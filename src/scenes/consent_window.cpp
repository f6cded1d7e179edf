/*
 * Builds the privacy window in code, unless one exists, and connects it to the GDPR module that
 * receives the choices and requests. BuildConsentWindow makes a persistent canvas, puts the module
 * and its animator on a full-screen dimming panel, and fills the card inside with four overlapping
 * tabs: settings, delete request, access request and a confirmation. A banner and a small lock
 * button outside the window open it. The tab builders write their objects into the module's
 * fields, so they have to run before ChangeTab picks the first tab.
 */
#include "scenes/consent_window.hpp"

#include <memory>
#include <string>

#include "kit/consent/gdpr.hpp"
#include "kit/consent/gdpr_button.hpp"
#include "kit/consent/open_hyperlinks.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/engine.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/palette.hpp"
#include "text/localization/translate_me.hpp"

namespace scenes {
namespace {

using Brindlewerk::GDPR::GDPR;
using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vec2;
using engine::Vec4;

constexpr Vec2 kCentre{0.5f, 0.5f};
// Rows hang from the card's top edge but are placed by their centre: a row at y = -150 with height
// 56 spans 122 to 178 below that edge.
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kWindowSize{480, 700};
constexpr float kRowWidth = 420;
constexpr float kOpenSeconds = 0.25f;
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kFieldBack = Color::FromBytes(238, 232, 222);
constexpr engine::ButtonStyle kPrimary{palette::kGreen, Color::White(), 24, 14};
constexpr engine::ButtonStyle kSecondary{palette::kBarBack, palette::kInk, 22, 14};

// A scale clip from one size to another (a still pose when both are the same).
std::shared_ptr<engine::AnimationClip> ScaleClip(const char* name, float from, float to, float seconds) {
    // ClampForever holds the last key once the clip has ended, so an opened window stays at 1 and
    // a closed one at 0.
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::ClampForever);
    clip->AddScaleKey(0, engine::Vec3(from));
    clip->AddScaleKey(seconds, engine::Vec3(to));
    return clip;
}

// Hidden until "Open"; "Close" shrinks it away again.
std::shared_ptr<const engine::AnimatorController> WindowStates() {
    auto states = std::make_shared<engine::AnimatorController>("ConsentWindow");
    // The still pose has two equal keys 0.01 s apart, which gives the clip a length above zero.
    states->AddState({"Hidden", ScaleClip("Hidden", 0, 0, 0.01f), false});
    states->AddState({"Open", ScaleClip("Open", 0, 1, kOpenSeconds), false});
    states->AddState({"Close", ScaleClip("Close", 1, 0, kOpenSeconds), false});
    return states;
}

std::shared_ptr<const engine::AnimatorController> BannerStates() {
    auto states = std::make_shared<engine::AnimatorController>("ConsentBanner");
    states->AddState({"Shown", ScaleClip("Shown", 1, 1, 0.01f), false});
    // Takes its length from the module's constant and not from kOpenSeconds, so the animation and
    // the module share one duration.
    states->AddState({"Close", ScaleClip("Close", 1, 0, static_cast<float>(GDPR::kBannerCloseSeconds)), false});
    return states;
}

// The key serves as the label's first text and is also handed to TranslateMe for translation, so
// one argument keeps the two in agreement. The y offset is negative, measured down from the top of
// the parent.
engine::Label* TranslatedLabel(GameObject* parent, const char* name, const char* key, float size, float y, float height,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Label* label = UiBuilder::CreateLabel(parent, name, key, size, palette::kInk, alignment);
    engine::Place(label, kTop, {0, y}, {kRowWidth, height}, kCentre);
    label->gameObject()->AddComponent<TranslateMe>(key);
    return label;
}

engine::Button* TranslatedButton(GameObject* parent, const char* name, const char* key, Vec2 position, Vec2 size,
                                 const engine::ButtonStyle& style, std::function<void()> onClick) {
    engine::Button* button = UiBuilder::CreateButton(parent, name, key, size, style);
    engine::Place(button, kTop, position, size, kCentre);
    // The caption is a child named "Text", and the translation component has to sit on that child,
    // not on the button. If the child is not found, the button keeps the plain key.
    if (GameObject* text = button->gameObject()->FindChild("Text")) text->AddComponent<TranslateMe>(key);
    button->onClick.Subscribe(std::move(onClick));
    return button;
}

// Returns the toggle, which sits on the box at the right end and not on the row. The caption is
// 340 wide, which leaves 80 of the row's 420 for the 56 wide box.
engine::Toggle* ChoiceToggle(GameObject* parent, const char* name, const char* key, float y) {
    engine::RectTransform* row = UiBuilder::CreateRect(parent, name, {kRowWidth, 56});
    engine::Place(row, kTop, {0, y}, {kRowWidth, 56}, kCentre);
    engine::Label* caption =
        UiBuilder::CreateLabel(row->gameObject(), "Caption", key, 24, palette::kInk, engine::TextAnchor::MiddleLeft);
    engine::Place(caption, Vec2(0, 0.5f), Vec2(0), Vec2(kRowWidth - 80, 56));
    caption->gameObject()->AddComponent<TranslateMe>(key);
    engine::Image* box =
        UiBuilder::CreatePanelAt(row->gameObject(), "Box", {1, 0.5f}, {0, 0}, {56, 56}, kFieldBack, 10);
    engine::Image* check =
        UiBuilder::CreateImage(box->gameObject(), "Check", engine::Sprite::Icon("check"), {38, 38}, palette::kGreen);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->graphic = check;
    return toggle;
}

engine::InputField* Field(GameObject* parent, const char* name, const char* hintKey, float y) {
    engine::Image* box = UiBuilder::CreatePanelAt(parent, name, kTop, {0, y}, {kRowWidth, 54}, kFieldBack, 10);
    engine::Place(box, kTop, {0, y}, {kRowWidth, 54}, kCentre);  // placed by its centre, like the other rows
    box->gameObject()->AddComponent<engine::RectMask2D>();       // a long identifier stays inside its box
    engine::Label* text =
        UiBuilder::CreateLabel(box->gameObject(), "Text", "", 22, palette::kInk, engine::TextAnchor::MiddleLeft);
    engine::Place(text, kCentre, {0, 0}, {kRowWidth - 28, 54});
    // A long entry runs on in one line and is cut by the mask. With rich text off, typed tags stay
    // visible as characters instead of changing the look.
    text->SetWrap(false);
    text->SetRichText(false);
    engine::Label* hint = UiBuilder::CreateLabel(box->gameObject(), "Placeholder", hintKey, 22, palette::kInkSoft,
                                                 engine::TextAnchor::MiddleLeft);
    engine::Place(hint, kCentre, {0, 0}, {kRowWidth - 28, 54});
    hint->gameObject()->AddComponent<TranslateMe>(hintKey);
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = text;
    field->placeholder = hint;
    return field;
}

GameObject* Tab(GameObject* window, const char* name) {
    // Alpha 0 lets the card show through; the panel serves as one object for switching a whole tab
    // on or off. Tabs stretch over the same card, so two active at once would cover each other.
    return UiBuilder::CreatePanel(window, name, {0, 0}, {1, 1}, Vec4(0), Color{0, 0, 0, 0})->gameObject();
}

void BuildSettingsTab(GDPR& gdpr, GameObject* window) {
    GameObject* tab = Tab(window, "SettingsTab");
    gdpr.SettingsTab = tab;
    TranslatedLabel(tab, "Title", "ui_privacy", 34, -60, 60)->SetBold(true);
    gdpr.AdsToggle = ChoiceToggle(tab, "Ads", "ui_privacy_ads", -150);
    gdpr.AnalyticsToggle = ChoiceToggle(tab, "Analytics", "ui_privacy_analytics", -220);
    // The callbacks hold the module by reference, so it has to outlive the buttons; both belong to
    // the same persistent root.
    TranslatedButton(tab, "Save", "ui_save", {0, -320}, {kRowWidth, 70}, kPrimary,
                     [&gdpr] { gdpr.SaveChoices(false); });
    TranslatedButton(tab, "Delete", "ui_privacy_delete", {0, -410}, {kRowWidth, 64}, kSecondary,
                     [&gdpr] { gdpr.ShowDeleteWindow(); });
    TranslatedButton(tab, "Access", "ui_privacy_access", {0, -490}, {kRowWidth, 64}, kSecondary,
                     [&gdpr] { gdpr.ShowModifyWindow(); });
    TranslatedButton(tab, "Close", "ui_close", {0, -620}, {240, 64}, kSecondary, [&gdpr] { gdpr.HideWindow(); });
}

// A request tab: the identifier, the name and a third field, a send and a back button.
struct RequestTab {
    GameObject* tab = nullptr;
    engine::InputField* idfa = nullptr;
    engine::InputField* name = nullptr;
    engine::InputField* third = nullptr;
};

// Builds what the two request tabs share. The caller supplies the keys, the third field's name and
// the module method that Send calls, then copies the returned pointers into the module's fields.
RequestTab BuildRequestTab(GDPR& gdpr, GameObject* window, const char* name, const char* titleKey,
                           const char* thirdName, const char* thirdKey, void (GDPR::*send)()) {
    RequestTab built;
    built.tab = Tab(window, name);
    TranslatedLabel(built.tab, "Title", titleKey, 32, -60, 60)->SetBold(true);
    built.idfa = Field(built.tab, "IDFA", "ui_privacy_ad_id", -140);
    built.name = Field(built.tab, "Name", "ui_privacy_name", -210);
    built.third = Field(built.tab, thirdName, thirdKey, -280);
    // The member pointer is captured by value, because the parameter is gone by the time of a
    // click.
    TranslatedButton(built.tab, "Send", "ui_send", {0, -500}, {kRowWidth, 70}, kPrimary,
                     [&gdpr, send] { (gdpr.*send)(); });
    TranslatedButton(built.tab, "Back", "ui_back", {0, -620}, {240, 64}, kSecondary,
                     [&gdpr] { gdpr.BackToSettings(); });
    return built;
}

void BuildDeleteTab(GDPR& gdpr, GameObject* window) {
    const RequestTab built = BuildRequestTab(gdpr, window, "DeleteDataTab", "ui_privacy_delete", "Email",
                                             "ui_privacy_email", &GDPR::SendDeleteRequest);
    gdpr.DeleteDataTab = built.tab;
    gdpr.DeleteIDFAInput = built.idfa;
    gdpr.DeleteNameInput = built.name;
    gdpr.DeleteEmailInput = built.third;
    // The shared builder does not set a content type, so the address format is set here, for this
    // tab alone.
    built.third->contentType = engine::ContentType::EmailAddress;
    // The hint and the link fill the gap above Send: the third field ends 307 below the top, the
    // hint spans 327 to 363, the link 367 to 423, and Send starts at 465.
    TranslatedLabel(built.tab, "ResetHint", "ui_privacy_reset_id", 20, -345, 36, engine::TextAnchor::MiddleLeft);
    engine::RichLabel* link = UiBuilder::CreateRichLabel(built.tab, "ResetLink", "", 18, palette::kGem);
    engine::Place(link, kTop, {0, -395}, {kRowWidth, 56}, kCentre);
    link->gameObject()->AddComponent<Brindlewerk::GDPR::OpenHyperlinks>();
    gdpr.DeleteResetLink = link;
}

void BuildAccessTab(GDPR& gdpr, GameObject* window) {
    const RequestTab built = BuildRequestTab(gdpr, window, "AccessModifyTab", "ui_privacy_access", "Message",
                                             "ui_privacy_message", &GDPR::SendModifyRequest);
    gdpr.AccessModifyTab = built.tab;
    gdpr.ModifyIDFAInput = built.idfa;
    gdpr.ModifyNameInput = built.name;
    gdpr.ModifyMessageInput = built.third;
}

void BuildSureTab(GDPR& gdpr, GameObject* window) {
    GameObject* tab = Tab(window, "DeleteDataSureTab");
    gdpr.DeleteDataSureTab = tab;
    TranslatedLabel(tab, "Title", "ui_privacy", 34, -60, 60)->SetBold(true);
    // The 200 of height leaves room for several lines: the question spans 120 to 320 below the
    // top, between the title, which ends at 90, and Yes, which starts at 385.
    TranslatedLabel(tab, "Question", "ui_privacy_refuse_both", 24, -220, 200);
    // Passes true, where the Save button of the settings tab passes false to the same method.
    TranslatedButton(tab, "Yes", "ui_yes", {0, -420}, {kRowWidth, 70}, kPrimary, [&gdpr] { gdpr.SaveChoices(true); });
    TranslatedButton(tab, "Back", "ui_back", {0, -620}, {240, 64}, kSecondary, [&gdpr] { gdpr.BackToSettings(); });
}

void BuildBanner(GDPR& gdpr, GameObject* root) {
    engine::Image* banner =
        UiBuilder::CreatePanelAt(root, "ConsentBanner", {0.5f, 0}, {0, 16}, {500, 64}, palette::kInk, 14);
    engine::Label* text = UiBuilder::CreateLabel(banner->gameObject(), "Text", "ui_privacy_banner", 20, Color::White());
    text->gameObject()->AddComponent<TranslateMe>("ui_privacy_banner");
    // The button component is on the banner itself, so a tap anywhere on it opens the window.
    auto* button = banner->gameObject()->AddComponent<engine::Button>();
    button->onClick.Subscribe([&gdpr] { gdpr.ShowWindow(); });
    auto* animator = banner->gameObject()->AddComponent<engine::Animator>(BannerStates());
    // Unscaled time lets the banner shrink away even while the game's time scale is 0.
    animator->unscaledTime = true;
    gdpr.BannerObject = animator;
    banner->gameObject()->SetActive(false);
}

void BuildOpenButton(GDPR& gdpr, GameObject* root) {
    engine::Button* button = UiBuilder::CreateButton(root, "GDPRButton", "", {64, 64}, kSecondary);
    engine::Place(button, {1, 0}, {-16, 96}, {64, 64});
    UiBuilder::CreateImage(button->gameObject(), "Icon", engine::Sprite::Icon("lock"), {36, 36}, palette::kInk);
    // The component sits on the root and not on the button, so it stays active when the button
    // object is switched off.
    auto* opener = root->AddComponent<Brindlewerk::GDPR::GDPRButton>();
    opener->ButtonObject = button->gameObject();
    button->onClick.Subscribe([&gdpr] { gdpr.ShowWindow(); });
}

}  // namespace

GDPR* BuildConsentWindow(engine::Engine& engine) {
    // A second call gets the module already built; otherwise it would add another persistent
    // canvas with its own window, banner and button.
    if (GDPR* existing = GDPR::Instance()) return existing;
    GameObject* root = engine.CreatePersistentObject("[GDPR]");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kConsentSortingOrder);

    // The window object carries the module and its animator; closed it is scaled to nothing.
    engine::Image* window = UiBuilder::CreatePanel(root, "Window", {0, 0}, {1, 1}, Vec4(0), kDim);
    GameObject* windowObject = window->gameObject();
    auto* animator = windowObject->AddComponent<engine::Animator>(WindowStates());
    animator->unscaledTime = true;
    // The module is added before the tabs, because the builders below write into its fields and
    // bind their callbacks to it.
    auto* gdpr = windowObject->AddComponent<GDPR>();
    engine::Image* card =
        UiBuilder::CreatePanelAt(windowObject, "Card", kCentre, {0, 0}, kWindowSize, palette::kPanel, 24);
    card->SetColor(palette::kStudioWall);
    BuildSettingsTab(*gdpr, card->gameObject());
    BuildDeleteTab(*gdpr, card->gameObject());
    BuildAccessTab(*gdpr, card->gameObject());
    BuildSureTab(*gdpr, card->gameObject());
    // The tabs are built active and lie over one another, so one has to be chosen before the
    // window first opens.
    gdpr->ChangeTab(GDPR::TabType::Settings);
    BuildBanner(*gdpr, root);
    BuildOpenButton(*gdpr, root);
    return gdpr;
}

}  // namespace scenes
