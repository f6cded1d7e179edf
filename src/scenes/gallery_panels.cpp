/*
 * Builds the gallery's buttons, dots, upgrades and windows under one parent and hands the parts to
 * the ChoiseArt view through its fields. Clicks go back the other way: most handlers call a method
 * of the view, while an upgrade row calls its own Gallery_UpgradeItem and a notice window hides
 * itself. Apart from the gallery button, the panels and windows start closed. The view's camera
 * pivots have to be filled in before the build, because the number of dots is taken from them
 * once.
 */
#include "scenes/gallery_panels.hpp"

#include <functional>

#include "gallery/crowd/gallery_upgrade_item.hpp"
#include "gallery/view/choise_art.hpp"
#include "platform/ui/ui_builder.hpp"
#include "scenes/palette.hpp"
#include "scenes/widgets.hpp"
#include "scenes/window_kit.hpp"
#include "text/localization/translate_me.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;
using Type = Gallery_UpgradeItem::UpgradeType;

constexpr float kRowHeight = 76;
// The title strip of 48, three rows and four gaps of 8 make 308. The rows below step by the same
// height and gap, and the dots row is placed from this value, so a change here moves them
// together.
constexpr float kPanelHeight = 48 + 3 * kRowHeight + 4 * 8;
constexpr Color kLockedButton = Color::FromBytes(170, 176, 186);

// The label needs no text of its own: the key goes to a TranslateMe component on the same object.
// Returns the label, so the call can wrap the one that makes it.
engine::Label* Translated(engine::Label* label, const char* key) {
    label->gameObject()->AddComponent<TranslateMe>(key);
    return label;
}

// A captionless button whose icon and label are added by the caller, unlike widgets::RoundButton,
// which takes both. A radius of half the height gives fully round ends, as with 56 and 28 for the
// back button; the larger buttons use 22 on a height of 70 and keep straight sides.
engine::Button* RoundButton(GameObject* parent, const char* name, Vec2 size, Color color, float radius) {
    engine::ButtonStyle style;
    style.background = color;
    style.cornerRadius = radius;
    return UiBuilder::CreateButton(parent, name, "", size, style);
}

// The handler keeps a Ref and tests it at each click, so a click does nothing once the Ref is
// empty. The action receives the view as its argument, which lets callers pass lambdas that
// capture nothing and hold no bare reference.
void OnClick(engine::Button* button, ChoiseArt& view, std::function<void(ChoiseArt&)> action) {
    const engine::Ref<ChoiseArt> target(&view);
    button->onClick.Subscribe([target, action = std::move(action)] {
        if (target) action(*target);
    });
}

engine::Image* Icon(GameObject* parent, const char* icon, float size, Color color, Vec2 anchor, Vec2 at) {
    engine::Image* image = UiBuilder::CreateImage(parent, "Icon", engine::Sprite::Icon(icon), Vec2(size), color);
    // The icon lies over a button or badge and must not take the pointer, or clicks on it would
    // miss the button beneath.
    image->raycastTarget = false;
    return Place(image, anchor, at, Vec2(size));
}

// In the painting screen's round-button look, right of the tap button and
// below the list and wheel buttons' captions, its own caption clear of both.
void BuildGalleryButton(GameObject* column, ChoiseArt& view) {
    engine::Button* button =
        widgets::RoundButton(column, "GalleryButton", {110, -424}, 52, palette::kInk, "picture-o", "ui_gallery");
    OnClick(button, view, [](ChoiseArt& gallery) { gallery.OpenGallery(); });
    // Appended rather than assigned, as the view keeps a list here and other entries may already
    // be in it.
    view.forNeedCloseCanvas.emplace_back(button->gameObject());
}

void BuildBackButton(GameObject* canvas, ChoiseArt& view) {
    engine::Button* button = RoundButton(canvas, "GalleryBack", {132, 56}, palette::kInk, 28);
    // Below the settings gear, which stays in the gallery, where the hidden money-per-tap panel sits.
    Place(button, {0, 1}, {18, -214}, {132, 56});
    Icon(button->gameObject(), "arrow-left", 22, Color::White(), {0, 0.5f}, {16, 0});
    Translated(widgets::BoldLabelAt(button->gameObject(), "Caption", 20, Color::White(), TextAnchor::MiddleLeft,
                                    {0, 0.5f}, {44, 0}, {80, 40}),
               "ui_back");
    OnClick(button, view, [](ChoiseArt& gallery) { gallery.CloseGallery(); });
    // Starts hidden because the painting screen comes first, and is hidden before the registration
    // below so that it does not enter the stack as an open window.
    button->gameObject()->SetActive(false);
    view._backButton = button->gameObject();
    // Shown exactly while the gallery is open: on the window stack then, so Escape leaves the gallery as Back does.
    window_kit::OnWindowStack(button->gameObject(), button);
}

// Makes one dot for each camera pivot, in pivot order, so the index in _sliderPoints matches the
// index in allPivotForCam when the list starts empty. The dots step by 14 + 10 = 24: with three of
// them the offsets are 15, 39 and 63 in a row 3 * 24 + 20 = 92 wide.
void BuildDots(GameObject* canvas, ChoiseArt& view, int count) {
    constexpr float kDot = 14, kGap = 10;
    const float width = static_cast<float>(count) * (kDot + kGap);
    // The upgrades panel stands 10 above the bottom edge and is 308 high, so its top is at 318;
    // the row at 326 clears it by 8.
    engine::Image* row = UiBuilder::CreatePanelAt(canvas, "GalleryDots", {0.5f, 0}, {0, kPanelHeight + 18},
                                                  {width + 20, 30}, Color::FromBytes(24, 47, 61, 120), 15);
    // Neither the row nor its dots take the pointer, so they only display the position and leave
    // drags and clicks to what lies behind.
    row->raycastTarget = false;
    for (int i = 0; i < count; ++i) {
        engine::Image* dot = UiBuilder::CreatePanelAt(row->gameObject(), "Dot " + std::to_string(i), {0, 0.5f},
                                                      {10 + kGap / 2 + static_cast<float>(i) * (kDot + kGap), 0},
                                                      Vec2(kDot), Color::White(), kDot / 2);
        dot->raycastTarget = false;
        view._sliderPoints.emplace_back(dot);
    }
    row->gameObject()->SetActive(false);
    view._sliderObject = row->gameObject();
}

// What differs between the upgrade rows; the rest of the layout is shared. The colour is used for
// the icon, the level text and the bar's fill, and the two keys are translation keys, not texts.
struct UpgradeLook {
    Type type;
    const char* name;
    const char* icon;
    Color color;
    const char* titleKey;
    const char* descriptionKey;
};

// Builds one card and gives its labels, bar and button to a Gallery_UpgradeItem on the same
// object, which then has all it needs to show and buy its upgrade. Rows step down by 76 + 8 = 84,
// so indexes 0, 1 and 2 lie at -48, -132 and -216.
void BuildUpgradeRow(GameObject* panel, const UpgradeLook& look, int index) {
    engine::Image* card = UiBuilder::CreatePanelAt(panel, look.name, {0.5f, 1},
                                                   {0, -48 - static_cast<float>(index) * (kRowHeight + 8)},
                                                   {500, kRowHeight}, Color::White(), 18);
    GameObject* row = card->gameObject();
    widgets::IconDisc(row, "IconDisc", 12, 62, Color::FromBytes(246, 238, 226), look.icon, look.color);
    Translated(widgets::BoldLabelAt(row, "Title", 20, palette::kInk, TextAnchor::MiddleLeft, {0, 1}, {86, -10},
                                    {150, 26}),
               look.titleKey);
    engine::Label* description = widgets::BoldLabelAt(row, "Description", 14, palette::kInkSoft, TextAnchor::MiddleLeft,
                                                      {0, 1}, {86, -32}, {230, 22});
    // The helper makes bold labels; the description is set back to normal weight to stand below
    // the title.
    description->SetBold(false);
    Translated(description, look.descriptionKey);
    auto* item = row->AddComponent<Gallery_UpgradeItem>();
    item->_myType = look.type;
    // Title and level share the width of the bar: the title takes 150 from 86, the level 80 from
    // 236, and both the level and the bar of 230 end at 316. The level is aligned right to meet
    // the bar's end.
    item->_levelLabel = widgets::BoldLabelAt(row, "Level", 15, look.color, TextAnchor::MiddleRight, {0, 1},
                                             {236, -10}, {80, 26});
    engine::Image* bar = UiBuilder::CreatePanelAt(row, "Bar", {0, 0}, {86, 10}, {230, 12}, palette::kBarBack, 6);
    engine::Image* fill = UiBuilder::CreatePanel(bar->gameObject(), "Fill", {0, 0}, {1, 1}, engine::Vec4(0), look.color, 6);
    // The fill covers the whole bar, and the Filled type is what makes the fill amount cut it: at
    // 0.5 the left or right half of the bar is drawn, without any resizing.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    item->_progressValue = fill;
    const widgets::PriceButton buy = widgets::MakePriceButton(row, "UpgradeButton", {140, 60}, 10);
    item->_costLabel = buy.price;
    item->_upgradeButton = buy.button;
    Icon(buy.button->gameObject(), "arrow-up", 18, Color::FromBytes(255, 255, 255, 225), {0.5f, 1}, {0, -6});
    // Subscribed directly, because the OnClick helper above passes the view and this click belongs
    // to the row's own item.
    const engine::Ref<Gallery_UpgradeItem> target(item);
    buy.button->onClick.Subscribe([target] {
        if (target) target->Upgrade();
    });
}

void BuildUpgradesPanel(GameObject* canvas, ChoiseArt& view) {
    engine::Image* panel = UiBuilder::CreatePanelAt(canvas, "GalleryUpgrades", {0.5f, 0}, {0, 10}, {520, kPanelHeight},
                                                    palette::kPanel, 24);
    Translated(widgets::BoldLabelAt(panel->gameObject(), "Title", 22, palette::kInk, TextAnchor::MiddleCenter,
                                    {0.5f, 1}, {0, -8}, {400, 32}),
               "ui_gallery_upgrades");
    // The number of looks appears in three places: this table, the loop below and the 3 in
    // kPanelHeight. A fourth upgrade needs all of them changed.
    const UpgradeLook looks[] = {
        {Type::Tickets, "Tickets", "ticket", palette::kAccent, "tickets", "ui_upgrade_tickets_desc"},
        {Type::Speed, "Speed", "bolt", palette::kGem, "speed", "ui_upgrade_speed_desc"},
        {Type::Capacity, "Capacity", "users", palette::kGreen, "capacity", "ui_upgrade_capacity_desc"},
    };
    for (int i = 0; i < 3; ++i) BuildUpgradeRow(panel->gameObject(), looks[i], i);
    panel->gameObject()->SetActive(false);
    view._upgradesPanel = panel->gameObject();
}

// A dimmed modal window with a card, its title and a close button; returns the card.
GameObject* Window(GameObject* canvas, const char* name, Vec2 size, const char* icon, Color iconColor) {
    // Only the dim layer, the card and its badge are made here. Callers add the title and the
    // close button to the returned card, and reach the window itself, which is what gets shown and
    // hidden, as the card's parent.
    engine::Image* dim = UiBuilder::CreatePanel(canvas, name, {0, 0}, {1, 1}, engine::Vec4(0), window_kit::kDim);
    engine::Image* card = UiBuilder::CreatePanelAt(dim->gameObject(), "Card", {0.5f, 0.5f}, {0, 20}, size,
                                                   Color::White(), 28);
    // Both the offset and the corner radius are 44, half of the disc's 88, which makes it a full
    // circle at the card's top edge.
    engine::Image* disc = UiBuilder::CreatePanelAt(card->gameObject(), "Badge", {0.5f, 1}, {0, 44}, Vec2(88), iconColor, 44);
    Icon(disc->gameObject(), icon, 42, Color::White(), {0.5f, 0.5f}, {0, 0});
    return card->gameObject();
}

// Returned without a handler: the caller decides what closing means and passes the same button to
// the window stack.
engine::Button* CloseButton(GameObject* card) {
    engine::Button* close = RoundButton(card, "Close", Vec2(48), palette::kBarBack, 24);
    Place(close, {1, 1}, {-12, -12}, Vec2(48));
    Icon(close->gameObject(), "times", 22, palette::kInk, {0.5f, 0.5f}, {0, 0});
    return close;
}

// Fills in the view's unlock fields. The texts for the name, the needs and the price are left
// empty here, as they depend on the picture chosen later.
void BuildUnlockWindow(GameObject* canvas, ChoiseArt& view) {
    GameObject* card = Window(canvas, "UnlockWindow", {470, 360}, "lock", palette::kAccent);
    view.unlockWindow = card->transform().parent()->gameObject();
    view.nameArt = widgets::BoldLabelAt(card, "Name", 26, palette::kInk, TextAnchor::MiddleCenter, {0.5f, 1},
                                        {0, -62}, {400, 36});
    auto* needs = UiBuilder::CreateRichLabel(card, "Needs", "", 21, palette::kInk, TextAnchor::MiddleCenter);
    needs->raycastTarget = false;
    Place(needs, {0.5f, 1}, {0, -104}, {420, 120});
    view._needToUnlockLabel = needs;

    engine::Button* unlock = RoundButton(card, "UnlockButton", {260, 70}, palette::kGreen, 22);
    Place(unlock, {0.5f, 0}, {0, 26}, {260, 70});
    Icon(unlock->gameObject(), "unlock", 26, Color::White(), {0, 0.5f}, {26, 0});
    view.price = widgets::BoldLabelAt(unlock->gameObject(), "Price", 26, Color::White(), TextAnchor::MiddleCenter,
                                      {0.5f, 0.5f}, {16, 0}, {180, 40});
    OnClick(unlock, view, [](ChoiseArt& gallery) { gallery.BuyGun(0); });
    view._unlockButton = unlock->gameObject();

    // Takes exactly the same place and size as the unlock button, so the view can swap one for the
    // other without moving anything; with both active they would overlap.
    engine::Button* locked = RoundButton(card, "LockedButton", {260, 70}, kLockedButton, 22);
    Place(locked, {0.5f, 0}, {0, 26}, {260, 70});
    Icon(locked->gameObject(), "lock", 26, Color::White(), {0, 0.5f}, {26, 0});
    Translated(widgets::BoldLabelAt(locked->gameObject(), "Caption", 24, Color::White(), TextAnchor::MiddleCenter,
                                    {0.5f, 0.5f}, {16, 0}, {180, 40}),
               "ui_locked");
    // No handler is attached either, so this button only informs.
    locked->SetInteractable(false);
    view._unlockLockedButton = locked->gameObject();
    engine::Button* close = CloseButton(card);
    OnClick(close, view, [](ChoiseArt& gallery) { gallery.CloseUnlockWindow(); });
    // Closed through the view's own method, the same one the close button calls, instead of a
    // plain SetActive. It has to come after the fields above are set, since the method works on
    // the view's window.
    view.CloseUnlockWindow();
    window_kit::OnWindowStack(view.unlockWindow.get(), close, true);
}

// A window of a title and a text that its close button hides.
GameObject* NoticeWindow(GameObject* canvas, const char* name, const char* icon, Color color, const char* titleKey,
                         const char* textKey) {
    GameObject* card = Window(canvas, name, {460, 300}, icon, color);
    GameObject* window = card->transform().parent()->gameObject();
    Translated(widgets::BoldLabelAt(card, "Title", 26, palette::kInk, TextAnchor::MiddleCenter, {0.5f, 1}, {0, -66},
                                    {400, 36}),
               titleKey);
    engine::Label* text = UiBuilder::CreateLabel(card, "Text", "", 20, palette::kInkSoft, TextAnchor::MiddleCenter);
    Place(text, {0.5f, 0}, {0, 40}, {400, 150});
    Translated(text, textKey);
    // The window closes itself and the view takes no part, so the handler holds a Ref to the
    // window alone.
    const engine::Ref<GameObject> target(window);
    engine::Button* close = CloseButton(card);
    close->onClick.Subscribe([target] {
        if (target) target->SetActive(false);
    });
    window->SetActive(false);
    window_kit::OnWindowStack(window, close);
    return window;
}

}  // namespace

void BuildGalleryPanels(GameObject* column, ChoiseArt& view) {
    BuildGalleryButton(column, view);
    BuildBackButton(column, view);
    // The count is read at this moment: pivots added to the view afterwards would get no dot, and
    // with none the row is built empty.
    BuildDots(column, view, static_cast<int>(view.allPivotForCam.size()));
    BuildUpgradesPanel(column, view);
    BuildUnlockWindow(column, view);
    view._secretItemWindow = NoticeWindow(column, "SecretWindow", "diamond", palette::kGold, "ui_secret_picture",
                                          "ui_secret_picture_text");
    view.ArtSoonWindow = NoticeWindow(column, "ArtSoonWindow", "hourglass-half", palette::kGem, "ui_coming_soon",
                                      "ui_coming_soon_text");
}

}  // namespace scenes
