// The level assembly on the UI controller: the producer slots of every level,
// the four tabs of the painting screen, and the scrolling of the slot list to
// the work that is waiting.

#include <algorithm>
#include <string>

#include "core/formatting/general_number.hpp"
#include "gallery/gun_party_prefab.hpp"
#include "gallery/view/frame_poly_reveal.hpp"
#include "game/game_controller.hpp"
#include "game/ui_controller.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/scene3d/mesh_renderer.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "production/level_assembly.hpp"
#include "production/ui_party_container.hpp"
#include "production/ui_upgrade_container.hpp"
#include "production/visibility.hpp"
#include "text/localization/localization_controller.hpp"

using engine::PrefsStore;
using production::SetShown;

// Outer index is the level, inner order is part order. The first list holds each part that got a
// slot, and the three below hold the same parts split by tab. CreateSlot fills both together, and
// they must stay in step: OpenAllContainersForParty hides rows through the first list and shows
// them through one of the others, so a row missing from the first would stay on screen when the
// tab changes.
std::vector<std::vector<gallery::PartEntryRef>> UiController::allGunPartyInPrefab;
std::vector<std::vector<gallery::PartEntryRef>> UiController::allGunPartyInPrefab_butt;
std::vector<std::vector<gallery::PartEntryRef>> UiController::allGunPartyInPrefab_bulk;
std::vector<std::vector<gallery::PartEntryRef>> UiController::allGunPartyInPrefab_burrel;
std::int32_t UiController::curTypeGunPartyInPrefab = 0;
// The tab FullscreenMode goes back to when the current one is the upgrades tab.
std::int32_t UiController::curTypeGunPartyInPrefab_before = 0;

namespace {

constexpr const char* kLastCategoryKey = "LastCategory";
constexpr const char* kDissolveAmount = "_DissolveAmount";
// How the copy of a finished picture hangs in its frame in the gallery room.
constexpr float kRoomArtScale = 0.518f;
// Developer key P leaves this many points on every slot of the level.
constexpr float kTestingPointsLeft = 10;

// The group tab of a part kind (lines and categories 1, tones 2, colours 3).
std::int32_t PartyOfKind(gallery::PartKind kind) {
    switch (kind) {
        case gallery::PartKind::tones: return production::kTonesTab;
        case gallery::PartKind::colors: return production::kColorsTab;
        case gallery::PartKind::lines:
        case gallery::PartKind::category: return production::kLinesTab;
    }
    // Reached only by a value outside the listed kinds; the part then lands on the lines tab, so
    // its slot still has a tab to appear on.
    return production::kLinesTab;
}

// Null stands for a level outside the lists, below zero or past the end. The pointer goes straight
// into the outer vector, so it must not be kept across a resize.
std::vector<gallery::PartEntryRef>* LevelList(std::vector<std::vector<gallery::PartEntryRef>>& lists, std::int32_t level) {
    if (level < 0 || static_cast<std::size_t>(level) >= lists.size()) return nullptr;
    return &lists[static_cast<std::size_t>(level)];
}

// Only switches rows on. The caller hides the previous tab's rows first, or both tabs would show
// together.
void ShowRows(std::vector<std::vector<gallery::PartEntryRef>>& lists, std::int32_t level) {
    if (auto* entries = LevelList(lists, level)) {
        for (const gallery::PartEntryRef& entry : *entries) {
            if (entry) SetShown(entry->selfUiPartyContainer.get(), true);
        }
    }
}

// Recolours the whole row of graphics, so the formerly active one goes back to the off colour
// without being remembered. An index that matches nothing, such as -1, leaves them all off.
template <class Graphic>
void Highlight(const std::vector<engine::Ref<Graphic>>& graphics, std::int32_t active, engine::Color on,
               engine::Color off) {
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (graphics[i]) graphics[i]->SetColor(static_cast<std::int32_t>(i) == active ? on : off);
    }
}

}  // namespace

// Lets InitPartyContainer grow the four lists together, so a level index valid in one is valid in
// the others.
std::array<std::vector<std::vector<gallery::PartEntryRef>>*, 4> UiController::PartLists() {
    return {&allGunPartyInPrefab, &allGunPartyInPrefab_butt, &allGunPartyInPrefab_bulk, &allGunPartyInPrefab_burrel};
}

// With nothing saved yet the answer is 1, the lines tab.
std::int32_t UiController::LastCategory() { return PrefsStore::GetInt(kLastCategoryKey, 1); }

void UiController::SetLastCategory(std::int32_t id) { PrefsStore::SetInt(kLastCategoryKey, id); }

// Null both for a selected level outside the list and for a level whose picture was missing at
// build time, so callers have to test the result.
GunPartyPrefab* UiController::CurrentPicture() const {
    const std::int32_t level = GameController::IdCurGunSelect();
    if (level < 0 || static_cast<std::size_t>(level) >= tempAllGuns.size()) return nullptr;
    return tempAllGuns[static_cast<std::size_t>(level)].get();
}

// ---- Build ----

void UiController::InitPartyContainer(const std::vector<engine::Ref<engine::GameObject>>& gun) {
    // Reported once here rather than for each part. Building goes on: CreateSlot returns null for
    // each part, while the pictures are still registered and hung in the gallery room.
    if (!partyContainerTemplate || !partyContainerTemplate->GetComponent<UiPartyContainer>()) {
        engine::Log::Error("The painting screen has no slot template; the pictures get no producer slots");
    }
    for (std::size_t l = 0; l < gun.size(); ++l) {
        const auto level = static_cast<std::int32_t>(l);
        // Room for the level is made before its picture is looked at, because AssembleLevel and
        // CreateSlot index these lists without a bounds check. A level without a picture keeps an
        // empty entry.
        if (allUiPartyContainers.size() <= l) allUiPartyContainers.resize(l + 1);
        for (auto* lists : PartLists()) lists->resize(l + 1);
        GunPartyPrefab* picture = gun[l] ? gun[l]->GetComponent<GunPartyPrefab>() : nullptr;
        // Added even when the picture is null, so that a position in tempAllGuns stays equal to
        // the level number; CurrentPicture relies on that.
        tempAllGuns.emplace_back(picture);
        if (!picture) {
            engine::Log::Warning("Level " + std::to_string(level) + " has no picture; it is shown empty");
            continue;
        }
        AssembleLevel(*picture, level);
    }
    if (scrollRectMiddlePanel) scrollRectMiddlePanel->SetEnabled(true);
    // The last tab's rows show at once, so the first frame has a list; the
    // tab is chosen properly (and scrolled) a moment later.
    OpenAllContainersForParty(LastCategory());
    // Changes only the tab state, not the rows just shown. With tab 1 saved, the current tab
    // becomes the upgrades tab and 1 stays the one to return to, until the delayed ChoiseParty
    // sets both again.
    FullscreenMode();
    StartTask(InvokeChoisePartyLater());
}

// Works in two passes: all slots of the level are created first and started afterwards, so a
// starting slot finds its neighbours already in the level's list.
void UiController::AssembleLevel(GunPartyPrefab& picture, std::int32_t level) {
    const auto parts = static_cast<std::int32_t>(picture.gunAll_3D_Party.size());
    for (std::int32_t k = 0; k < parts; ++k) CreateSlot(picture, level, k);
    // Started here, not when first shown: a slot on a tab never opened keeps its
    // opening state, its labels and its part of the picture like a visible one.
    for (const auto& slot : allUiPartyContainers[static_cast<std::size_t>(level)]) {
        if (slot) slot->StartSlot();
    }
    PlaceArtInRoom(picture, level);
}

// Builds the producer row of part k and registers it. The level's entries in the lists must
// already exist and k must be a valid part index. When no row can be made it returns null before
// touching a list, so the lists never hold a part without a slot.
UiPartyContainer* UiController::CreateSlot(GunPartyPrefab& picture, std::int32_t level, std::int32_t k) {
    const auto l = static_cast<std::size_t>(level);
    const gallery::PartEntryRef entryRef{&picture, static_cast<std::size_t>(k)};
    GunPartyInPrefab& entry = *entryRef.get();
    if (!partyContainerTemplate || !partyContainerTemplate->GetComponent<UiPartyContainer>()) return nullptr;
    engine::GameObject* row = engine::Engine::Current().Instantiate(partyContainerTemplate.get(), middlePanel.get());
    auto* slot = row ? row->GetComponent<UiPartyContainer>() : nullptr;
    if (!slot) return nullptr;

    allGunPartyInPrefab[l].push_back(entryRef);
    slot->id_party = PartyOfKind(entry.curTypeParty);
    // The second registration, by tab. Its cases must match those in OpenAllContainersForParty, or
    // a slot would be filed under a tab that never shows it.
    switch (slot->id_party) {
        case production::kTonesTab: allGunPartyInPrefab_bulk[l].push_back(entryRef); break;
        case production::kColorsTab: allGunPartyInPrefab_burrel[l].push_back(entryRef); break;
        default: allGunPartyInPrefab_butt[l].push_back(entryRef); break;
    }
    row->transform().SetLocalScale(engine::Vec3(1));
    row->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    row->transform().SetLocalPosition(engine::Vec3(0));

    slot->source_ico = entry.iconParty;
    if (slot->ico) {
        slot->ico->SetSprite(entry.iconParty);
        slot->ico->SetNativeSize();
    }
    if (slot->name_label) {
        // A translation key of three characters or fewer counts as no key, and the part's own name
        // is shown instead. TranslateSlotNames uses the same limit, so such names stay as they are
        // there too.
        slot->name_label->SetText(entry.keyForTranslate.size() > 3
                                      ? LocalizationController::Translate(entry.keyForTranslate)
                                      : entry.nameParty);
    }

    // The result is written back into the picture's own entry, replacing the number it was
    // computed from. Assembling the same picture twice would therefore start from the already
    // adjusted count.
    entry.countSteps = production::CountSteps(entry.countSteps, k);
    entry.countMoneyInSeconds = production::IncomeOfSlot(k);
    // The size of a slot is points per step times number of steps: 2.5 points and 40 steps give
    // 100. It needs the adjusted countSteps, so it has to follow that assignment.
    slot->maxProgres = entry.stepProgres * static_cast<float>(entry.countSteps);
    slot->stepProgres = entry.stepProgres;
    // Written as a negated comparison so that NaN is caught along with zero and negative sizes.
    // The one-point size keeps the slot able to be finished, since a slot counts as unfinished
    // while curProgres is below maxProgres.
    if (!(slot->maxProgres > 0)) {
        engine::Log::Error("Slot " + std::to_string(k) + " of level " + std::to_string(level) + " (\"" +
                           entry.nameParty + "\") has no size; it is given one point");
        slot->maxProgres = 1;
    }
    // This label gets the points of one step; the slot's income goes to cost_label further down.
    if (slot->seconds_label) slot->seconds_label->SetText("+ " + core::FormatFloat(entry.stepProgres));

    // The result of material() is dropped; the call is made for its effect on the renderer, and
    // the slot then keeps the material the renderer actually draws with. The dissolve value is set
    // to 1 before LoadPrefs and StartSlot run. Pictures of another type get no curGunMat here.
    if (picture.MyType == ArtType::Art && entry.meshRendererParty) {
        entry.meshRendererParty->material();
        slot->curGunMat = entry.meshRendererParty->drawnMaterial();
        slot->curGunMat->SetFloat(kDissolveAmount, 1);
    }
    slot->curPrice = UiPartyContainer::OpeningPrice(k, level);
    if (slot->cost_label) slot->cost_label->SetText("+" + core::FormatFloat(production::IncomeOfSlot(k)));
    slot->id = k;
    slot->id_gun = level;

    // The way from a part back to its row: showing, hiding, redrawing and translating all go
    // through this reference.
    entry.selfUiPartyContainer = row;
    entry.selfRectTransform = row->transform().rect();
    // Slots are kept in part order, which decides which unfinished one SetParty finds first. If a
    // row could not be made, later slots move up, so use slot->id rather than the position to
    // learn the part.
    allUiPartyContainers[l].emplace_back(slot);
    slot->_UiController = this;
    // Runs once the slot has its ids, size, opening price and controller, and before StartSlot,
    // which AssembleLevel calls after the last slot is created.
    slot->LoadPrefs();

    slot->brush = picture.brush;
    slot->pencil = picture.pencil;
    slot->allLineAnimClips = picture.allLineAnimClips;
    slot->allToneAndColorAnimClips = picture.allToneAndColorAnimClips;
    slot->allAnimClips = picture.allAnimClips;

    // Copies start without the template's wiring, so each row is wired to its own slot.
    production::WireHoldToRepeat(slot->upgrade_bt.get(), *slot);
    // Both upgrade rows come after the name label is filled, because CreateSlotUpgrade copies
    // their title from it.
    slot->_UpgradeWithMoney = CreateSlotUpgrade(*slot, upgradeWithMoneyTemplate.get());
    slot->_UpgradeWithAds = CreateSlotUpgrade(*slot, upgradeWithAdsTemplate.get());
    return slot;
}

// Makes one row for the upgrades tab and ties it to its slot. Returns null when the template is
// absent or its copy has no upgrade component; the slot then simply lacks that upgrade, and users
// of the two fields test for it.
UiUpgradeContainer* UiController::CreateSlotUpgrade(UiPartyContainer& slot, const engine::GameObject* templ) {
    engine::GameObject* copy = templ ? engine::Engine::Current().Instantiate(templ, middlePanel.get()) : nullptr;
    auto* button = copy ? copy->GetComponent<UiUpgradeContainer>() : nullptr;
    if (!button) return nullptr;
    button->self_party_container = &slot;
    if (button->infoText && slot.name_label) button->infoText->SetText(slot.name_label->text());
    // Read now, so the upgrades tab knows a used-up button before it is first shown.
    button->LoadPrefs();
    production::WireUpgradeButton(*button);
    // One flat list for all levels, in creation order: with both templates present, the first
    // slot's buttons are at 0 and 1, the next slot's at 2 and 3.
    allUiUpgradeContainer.emplace_back(button);
    return button;
}

// A level without a pivot in the room, or a picture without onlyArt, gets no copy; the level
// itself still works on the painting screen.
void UiController::PlaceArtInRoom(const GunPartyPrefab& picture, std::int32_t level) {
    const auto l = static_cast<std::size_t>(level);
    if (l >= allPivotForArtInRoom.size() || !allPivotForArtInRoom[l] || !picture.onlyArt) return;
    engine::GameObject* copy =
        engine::Engine::Current().Instantiate(picture.onlyArt.get(), allPivotForArtInRoom[l].get());
    if (!copy) return;
    copy->transform().SetLocalScale(engine::Vec3(kRoomArtScale));
    copy->transform().SetLocalRotation(engine::QuatFromEuler({90, 0, 0}));
    copy->transform().SetLocalPosition(engine::Vec3(0));
    // A polygon picture has no slot materials to share: its copy shows its own level's completion.
    if (picture.MyType == ArtType::Poly) copy->AddComponent<gallery::FramePolyReveal>()->level = level;
}

// The saved tab is read after the wait, not before, so a tab the player picks in the meantime is
// kept.
engine::TimedTask UiController::InvokeChoisePartyLater() {
    co_await engine::WaitForSeconds(production::kChoisePartyDelaySeconds);
    InvokeChoiseParty();
}

// ---- Tabs ----

void UiController::ChoiseParty(std::int32_t id) {
    // OpenAllContainersForParty has to run even though SetParty may call it again: SetParty opens
    // a tab only when it finds an unfinished slot, so a finished tab would otherwise never open.
    SetLastCategory(id);
    OpenAllContainersForParty(id);
    SetParty(id);
}

void UiController::InvokeChoiseParty() { ChoiseParty(LastCategory()); }

// A toggle on state alone; no row is shown or hidden. From tab 2 the first call makes the upgrades
// tab current and sets the flag, and the second returns to 2 and clears it.
void UiController::FullscreenMode() {
    animationCompletedPlayed = true;
    if (curTypeGunPartyInPrefab == production::kUpgradesTab) {
        curTypeGunPartyInPrefab = curTypeGunPartyInPrefab_before;
        animationCompletedPlayed = false;
    } else {
        curTypeGunPartyInPrefab = production::kUpgradesTab;
    }
}

void UiController::OpenAllContainersForParty(std::int32_t id) {
    // Rows of all levels are hidden, not just the current one's, because after a level switch the
    // rows still showing belong to the level that was left.
    for (const auto& level : allGunPartyInPrefab) {
        for (const gallery::PartEntryRef& entry : level) {
            if (entry) SetShown(entry->selfUiPartyContainer.get(), false);
        }
    }
    for (const auto& button : allUiUpgradeContainer) SetShown(button.get(), false);
    curTypeGunPartyInPrefab = id;
    curTypeGunPartyInPrefab_before = id;
    animationCompletedPlayed = false;

    const std::int32_t level = GameController::IdCurGunSelect();
    switch (id) {
        case production::kLinesTab: ShowRows(allGunPartyInPrefab_butt, level); break;
        case production::kTonesTab: ShowRows(allGunPartyInPrefab_bulk, level); break;
        case production::kColorsTab: ShowRows(allGunPartyInPrefab_burrel, level); break;
        case production::kUpgradesTab:
            // Goes through the buttons of all levels. One with a slot shows when that slot is
            // opened, has reached kUpgradesShownFromProgress and the button is unused. The index
            // test counts only for a button without a slot: 0 to 2 show, 3 and above stay hidden.
            for (std::size_t k = 0; k < allUiUpgradeContainer.size(); ++k) {
                UiUpgradeContainer* button = allUiUpgradeContainer[k].get();
                if (!button) continue;
                bool shown = k <= 2;
                UiPartyContainer* slot = button->self_party_container.get();
                if (slot) shown = slot->CheckeOpened();
                if (button->isUse || (slot && slot->curProgres < production::kUpgradesShownFromProgress)) shown = false;
                SetShown(button, shown);
                animationCompletedPlayed = true;
            }
            break;
        // An unknown id leaves all rows hidden.
        default: break;
    }

    const std::int32_t tab = production::TabIndex(id);
    Highlight(allLinkToName_DownPanel, tab, acitveChoisePartyText, nonAcitveChoisePartyText);
    Highlight(allLinkToIcon_DownPanel, tab, acitveChoisePartyIco, nonAcitveChoisePartyIco);
    for (std::size_t i = 0; i < allImageChoiseBg_DownPanel.size(); ++i) {
        if (allImageChoiseBg_DownPanel[i])
            allImageChoiseBg_DownPanel[i]->SetEnabled(static_cast<std::int32_t>(i) == tab);
    }
    // Holds the position among the tab graphics, as given by TabIndex, not the id that was passed
    // in.
    curIdParty = tab;
}

void UiController::RefreshDownPanel() {
    const std::vector<engine::SpritePtr>* groupIcons[] = {&allIconButt_DownPanel, &allIconBulk_DownPanel,
                                                          &allIconBarrel_DownPanel};
    // Only the first three tabs take a group icon, the first of each set; an empty set leaves the
    // icon as it was. The size check covers a panel with fewer icons.
    for (std::size_t i = 0; i < std::size(groupIcons) && i < allLinkToIcon_DownPanel.size(); ++i) {
        if (allLinkToIcon_DownPanel[i] && !groupIcons[i]->empty())
            allLinkToIcon_DownPanel[i]->SetSprite(groupIcons[i]->front());
    }
    for (std::size_t i = 0; i < std::size(groupIcons) && i < allLinkToName_DownPanel.size(); ++i) {
        if (auto* name = allLinkToName_DownPanel[i].get()) name->SetText(production::UpperCase(name->text()));
    }
    for (const auto& icon : allLinkToIcon_DownPanel) {
        if (!icon) continue;
        // Must follow the sprite change, since the native size comes from the sprite. The scale
        // then halves it: a sprite 128 wide is drawn 64 wide.
        icon->SetNativeSize();
        icon->transform().SetLocalScale(engine::Vec3(0.5f));
    }
}

// ---- Scrolling ----

float UiController::RowDepth(const engine::GameObject& row) const {
    // Both positions are converted into the scroll view's space, so where the list is scrolled at
    // the moment does not matter: content at 300 and row at -150 give 450. The callers check both
    // panels and rebuild the layout first; otherwise the row's position would be out of date.
    const engine::Transform& view = scrollRectMiddlePanel->transform();
    const engine::Vec3 content = view.InverseTransformPoint(contentPanelUpgrade->transform().position());
    const engine::Vec3 target = view.InverseTransformPoint(row.transform().position());
    return content.y - target.y;
}

void UiController::ScrollContentTo(float depth, float duration, bool easeInOutSine) {
    // Any leftover scroll movement is stopped first, or it would pull against the tween. Snapping
    // keeps the content on whole units.
    scrollRectMiddlePanel->StopMovement();
    engine::Tween scroll = engine::tween::AnchorPosY(*contentPanelUpgrade, depth, duration).SetSnapping();
    if (easeInOutSine) scroll.SetEase(engine::Ease::InOutSine);
}

void UiController::SetParty(std::int32_t id) {
    const auto& levels = allUiPartyContainers;
    // A negative level turns into a huge unsigned number here and fails the size check below, so
    // nothing is found.
    const auto level = static_cast<std::size_t>(GameController::IdCurGunSelect());
    UiPartyContainer* found = nullptr;
    if (level < levels.size()) {
        for (const auto& slot : levels[level]) {
            // Takes the first slot in part order with work left: 90 of 100 points qualifies, 100
            // of 100 is passed over. An id of 0 accepts a slot of any tab.
            if (slot && slot->curProgres < slot->maxProgres && (id == 0 || slot->id_party == id)) {
                found = slot.get();
                break;
            }
        }
    }
    if (!contentPanelUpgrade) return;
    if (!found) {
        // Pushed down by half its height, the content springs back to its top.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentPanelUpgrade.get());
        contentPanelUpgrade->SetAnchoredPosition({0, -contentPanelUpgrade->size().y / 2});
        return;
    }
    // Opens the tab of the slot found, which matters for id 0, where the caller named no tab.
    OpenAllContainersForParty(found->id_party);
    // Rows were only just switched on and off, so the layout is rebuilt at once; RowDepth would
    // otherwise measure the old arrangement.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentPanelUpgrade.get());
    if (!scrollRectMiddlePanel || !found->gameObject()) return;
    const float depth = RowDepth(*found->gameObject());
    // A row near the top is already in view, so the list moves only beyond the threshold.
    if (depth > production::kScrollThreshold) ScrollContentTo(depth, production::kSetPartyScrollSeconds, false);
}

void UiController::FocusOnOpendParty(UiPartyContainer* target) {
    // The focus mark makes this work once per slot: while isFocus is 1, further calls neither
    // change the tab nor scroll. Unlike SetParty, it scrolls however near the row is.
    if (!target || target->isFocus == 1) return;
    OpenAllContainersForParty(target->id_party);
    target->isFocus = 1;
    if (!contentPanelUpgrade) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentPanelUpgrade.get());
    if (!scrollRectMiddlePanel || !target->gameObject()) return;
    ScrollContentTo(RowDepth(*target->gameObject()), production::kFocusScrollSeconds, true);
}

// ---- Levels ----

std::int32_t UiController::GetLastArt() { return production::FirstUnfinishedLevel(allUiPartyContainers); }

void UiController::FillCurrentLevelForTesting() {
    const auto level = static_cast<std::size_t>(GameController::IdCurGunSelect());
    if (level >= allUiPartyContainers.size()) return;
    for (const auto& slot : allUiPartyContainers[level]) {
        if (!slot) continue;
        // Leaves ten points to earn: a size of 100 gives 90, while a size of 6 gives 0 instead of
        // going negative. Slots already finished are set back too.
        slot->curProgres = std::max(slot->maxProgres - kTestingPointsLeft, 0.0f);
        slot->RefreshInfo();
        // Saved at once: a slot on a hidden tab gets no quit notification.
        slot->SavePrefs();
    }
}

// Renews the names set by CreateSlot from the same keys, on all levels including hidden rows, so a
// tab opened later already has the right text.
void UiController::TranslateSlotNames() {
    for (const auto& level : allGunPartyInPrefab) {
        for (const gallery::PartEntryRef& ref : level) {
            const GunPartyInPrefab* entry = ref.get();
            if (!entry || entry->keyForTranslate.size() <= 3 || !entry->selfUiPartyContainer) continue;
            auto* slot = entry->selfUiPartyContainer->GetComponent<UiPartyContainer>();
            if (!slot || !slot->name_label) continue;
            slot->name_label->SetText(LocalizationController::Translate(entry->keyForTranslate));
            // The slot's rows on the upgrades tab are titled with its name.
            for (const auto& upgrade : {slot->_UpgradeWithMoney, slot->_UpgradeWithAds}) {
                if (upgrade && upgrade->infoText) upgrade->infoText->SetText(slot->name_label->text());
            }
        }
    }
}
