/*
 * Builds the hidden template row for one production slot: icon, name, progress bar, income,
 * upgrade button and the cover for a locked slot. The helpers create the parts and store them in
 * the fields of the row's UiPartyContainer, which is how the slot later updates its own row.
 * Creation order matters, since later siblings lie over earlier ones: the border comes first, then
 * the card, then the lock.
 */
#include "scenes/slot_row.hpp"

#include "platform/ui/layout_element.hpp"
#include "platform/ui/ui_builder.hpp"
#include "production/ui_party_container.hpp"
#include "scenes/palette.hpp"
#include "scenes/tutorial_screens.hpp"
#include "scenes/widgets.hpp"
#include "text/localization/translate_me.hpp"
#include "text/tutorial/tutorial_objects.hpp"

namespace scenes {
namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vec2;

// The icon disc starts at 14 and is 76 wide, so it ends at 90; the text begins 14 further on.
constexpr float kTextLeft = 104;
// Text and bar end at 104 + 228 = 332. In a row 500 wide the button's lock cover starts at 500 -
// 12 - 140 = 348, which leaves a gap of 16.
constexpr float kBarWidth = 228;
// Shared by the upgrade button and its lock cover, so the cover hides the button exactly.
constexpr Vec2 kButtonSize{140, 78};
constexpr Color kLockCover = Color::FromBytes(232, 222, 208);
constexpr Color kDisc = Color::FromBytes(246, 238, 226);

void BuildProgress(engine::GameObject* card, UiPartyContainer& slot) {
    engine::Image* bar =
        UiBuilder::CreatePanelAt(card, "ProgressBar", {0, 1}, {kTextLeft, -44}, {kBarWidth, 24}, palette::kBarBack, 12);
    bar->raycastTarget = false;
    engine::Image* fill =
        UiBuilder::CreatePanel(bar->gameObject(), "Fill", {0, 0}, {1, 1}, engine::Vec4(0), palette::kGreen, 12);
    fill->raycastTarget = false;
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillOrigin(engine::kFillLeft);
    fill->SetFillAmount(0);
    // The whole bar is stored, so hiding it takes the fill and the text along.
    slot.progress_bg = bar->gameObject();
    slot.fillProgrres = fill;
    // Created after the fill, so the text stays readable on top of it.
    slot.progress_label =
        widgets::BoldLabel(bar->gameObject(), "ProgressText", 15, palette::kInk, TextAnchor::MiddleCenter);
    // The income sits on the card and not under the bar, so it has to be hidden separately from
    // progress_bg.
    slot.cost_label = widgets::BoldLabelAt(card, "Income", 18, palette::kGreen, TextAnchor::MiddleLeft, {0, 1},
                                           {kTextLeft, -74}, {kBarWidth, 22});
}

void BuildUpgradeButton(engine::GameObject* card, UiPartyContainer& slot) {
    // The helper returns the button, its price label and the pivot for particles together, and the
    // slot keeps all three.
    const widgets::PriceButton button = widgets::MakePriceButton(card, "UpgradeButton", kButtonSize, 12);
    slot.upgrade_bt = button.button;
    slot.price_label = button.price;
    slot.pivotForParticle = button.particlePivot;
    // The tutorial points at the first slot's button.
    AddHandTarget(button.button->gameObject(), text::TutorialObjects::kFirstUpgrade, {0, -14});
    slot.seconds_label =
        widgets::BoldLabelAt(button.button->gameObject(), "Step", 17, Color::FromBytes(255, 255, 255, 225),
                             TextAnchor::MiddleCenter, {0.5f, 1}, {0, -6}, {kButtonSize.x - 16, 24});
}

// While locked the bar and the income hide; the requirements take their place
// under the name, and a lock covers the upgrade button.
void BuildLock(engine::GameObject* row, UiPartyContainer& slot) {
    // The lock is a child of the row, not of the card, and holds both the requirement and the
    // button cover, so one SetActive switches the two together.
    engine::RectTransform* lock = UiBuilder::CreateRect(row, "Lock", Vec2(0));
    lock->Stretch();
    // This box runs from 42 to 92 below the top, across the bar at 44 and the income at 74. Those
    // two must be hidden while it shows, or the texts would overlap.
    engine::Label* requirement =
        Place(UiBuilder::CreateLabel(lock->gameObject(), "Requirement", "", 17, palette::kInk, TextAnchor::UpperLeft),
              {0, 1}, {kTextLeft, -42}, {kBarWidth, 50});
    requirement->SetBold(true);
    // A long requirement shrinks from 17 to 11 before it runs out of the 228 by 50 box.
    requirement->SetBestFit(true);
    requirement->SetMinSize(11);
    requirement->SetMaxSize(17);

    engine::Image* cover = UiBuilder::CreatePanelAt(lock->gameObject(), "ButtonLock", {1, 0.5f}, {-12, 0}, kButtonSize,
                                                    kLockCover, 16);
    Place(UiBuilder::CreateImage(cover->gameObject(), "Icon", engine::Sprite::Icon("lock"), Vec2(28),
                                 palette::kInkSoft),
          {0.5f, 1}, {0, -10}, Vec2(28));
    widgets::BoldLabelAt(cover->gameObject(), "Locked", 17, palette::kInkSoft, TextAnchor::MiddleCenter, {0.5f, 0},
                         {0, 8}, {kButtonSize.x - 12, 26})
        ->gameObject()
        ->AddComponent<TranslateMe>("ui_locked");
    slot.blockPanel = lock->gameObject();
    slot.textForNeedOpen = requirement;
    lock->gameObject()->SetActive(false);
}

}  // namespace

engine::GameObject* MakeSlotRowTemplate(engine::Engine& engine) {
    engine::GameObject* row = engine.CreateTemplate("PartyContainer");
    auto* rect = row->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({500, kRowHeight});
    // With the pivot at the top, the row is positioned by its upper edge and extends downwards
    // from there.
    rect->SetPivot({0.5f, 1});
    // A layout that arranges the rows reads the height from here, so it uses the same constant as
    // the rect.
    row->AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
    auto* slot = row->AddComponent<UiPartyContainer>();

    // The frame sticks out 4 beyond the row on each side, and the card created after it covers the
    // middle, leaving a rim. Its colour starts with alpha 0, so it needs a visible colour as well
    // as activation before it can be seen.
    engine::Image* border =
        UiBuilder::CreatePanel(row, "Border", {0, 0}, {1, 1}, engine::Vec4(-4), Color::FromBytes(255, 239, 0, 0), 22);
    border->raycastTarget = false;
    border->gameObject()->SetActive(false);
    slot->border = border;

    engine::GameObject* card =
        UiBuilder::CreatePanel(row, "Card", {0, 0}, {1, 1}, engine::Vec4(0), Color::White(), 18)->gameObject();
    // No icon is given here, because the template serves different slots; the image is kept in the
    // slot so it can be set for each copy.
    slot->ico = widgets::IconDisc(card, "IconDisc", 14, 76, kDisc, nullptr, palette::kInk);
    slot->name_label = widgets::BoldLabelAt(card, "Name", 23, palette::kInk, TextAnchor::MiddleLeft, {0, 1},
                                            {kTextLeft, -10}, {kBarWidth, 30});
    BuildProgress(card, *slot);
    BuildUpgradeButton(card, *slot);
    // Built last, so that it lies over the finished card and its upgrade button.
    BuildLock(row, *slot);
    // Copies start hidden; the tab switch shows the rows of the open tab.
    row->SetActive(false);
    return row;
}

}  // namespace scenes
