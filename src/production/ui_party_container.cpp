/*
 * Prices, sells, saves and shows the upgrades of one producer slot. A press sets stateHold; Update
 * or a quick release then calls Upgrade, which prices the next step, charges the wallet, adds
 * progress and income, refreshes the labels and saves. Apart from that, RefreshTask redraws the
 * labels and tests the opening rules in turn, while Update keeps the button and the dissolve
 * current. The slots of a level read each other through LevelSlots and share the wallet's money
 * and income rate. The level assembly must set id, id_gun and maxProgres before a slot loads,
 * since keys, prices and fractions derive from them.
 */
#include "production/ui_party_container.hpp"

#include <cmath>

#include "core/economy/economy_values.hpp"
#include "core/economy/wallet.hpp"
#include "core/formatting/general_number.hpp"
#include "core/formatting/money_format.hpp"
#include "core/pool/pool_manager.hpp"
#include "platform/anim/animation.hpp"
#include "platform/engine.hpp"
#include "platform/scene3d/material.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "production/button_effects.hpp"
#include "production/float_pow.hpp"
#include "production/level_slots.hpp"
#include "production/production_hooks.hpp"
#include "production/slot_prefs.hpp"
#include "production/ui_upgrade_container.hpp"
#include "production/visibility.hpp"
#include "text/localization/localization_controller.hpp"

using production::FloatPow;
using production::SetShown;

namespace {

const std::string kDissolveAmount = "_DissolveAmount";
constexpr const char* kReachedColor = "<color=#00BE3C>";
constexpr const char* kMissingColor = "<color=#E4252B>";

// What a slot needs of the slots before it: the one just before at a quarter,
// the second before at a half, the third before at 1/1.3 of their maximum.
struct OpeningRule {
    // How many ids before the target the tested slot lies.
    std::int32_t back;
    float (*threshold)(float);
    // Closes the colour tag that RequirementText opens, so each slot's name and number keep their
    // own colour.
    const char* requirementEnd;
};
// Must stay sorted by rising back: the loops over this table stop at the first rule that reaches
// before slot 0. Slot 2 is thus held to the first two rules only.
const OpeningRule kOpeningRules[] = {
    {1, &UiPartyContainer::Threshold25, " | </color>"},
    {2, &UiPartyContainer::Threshold50, " | </color>"},
    {3, &UiPartyContainer::Threshold77, "  </color>"},
};

// Whole points of a total that a fractional step size can leave fractional:
// the total rounded up, the progress down, so the count never reads full
// before the slot is (its last, shorter step completes it and "max" shows).
std::string ProgressText(float progress, float maximum) {
    return core::FormatFloat(std::floor(progress)) + "/" + core::FormatFloat(std::ceil(maximum));
}

}  // namespace

// The level weighs far more than the slot: slot 0 of level 0 gives 50, slot 1 of level 0 gives
// 400, slot 0 of level 1 gives 6400.
float UiPartyContainer::OpeningPrice(std::int32_t slot, std::int32_t level) {
    return FloatPow(static_cast<float>(slot + 1), 3) * 50.0f * FloatPow(static_cast<float>(level + 1), 7);
}

// Slot 0 of level 0 gives 4.5, slot 1 of level 1 gives 8 * 10 * 8 * 0.45 = 288.
float UiPartyContainer::StartPrice(std::int32_t slot, std::int32_t level) {
    return FloatPow(static_cast<float>(slot + 1), 3) * 10.0f * FloatPow(static_cast<float>(level + 1), 3) * 0.45f;
}

// A maximum of 250 gives 62.5, cut to 60. Below a maximum of 40 the result is 0, which even an
// untouched slot reaches.
float UiPartyContainer::Threshold25(float maxProgress) { return std::trunc(maxProgress * 0.25f / 10.0f) * 10.0f; }

float UiPartyContainer::Threshold50(float maxProgress) { return std::trunc(maxProgress * 0.5f / 10.0f) * 10.0f; }

// A maximum of 250 gives about 192.3, cut to 190.
float UiPartyContainer::Threshold77(float maxProgress) { return std::trunc(maxProgress / 1.3f / 10.0f) * 10.0f; }

std::string UiPartyContainer::PrefsKey(const std::string& name) const {
    return name + std::to_string(id) + std::to_string(id_gun);
}

// Grows linearly with lvl, which counts purchases and not points, so buying in larger steps raises
// the price more slowly per point. Slot 0 of level 0 costs 4.5 + lvl * 19.35, or 198 at lvl 10.
// Needs startPrice, which LoadPrefs sets.
float UiPartyContainer::GetPrice() const {
    const float perLevel = (15.0f + 28.0f * FloatPow(static_cast<float>(id + 1), 2.5f));
    return startPrice + lvl * perLevel * FloatPow(static_cast<float>(id_gun + 1), 1.85f) * 0.45f;
}

// With 5.5 points left and a buy quantity of 10 the step is 5.5. A complete slot gives 0 and so a
// price of 0; Affordable refuses it by its progress, not by its price.
float UiPartyContainer::NextStep() const {
    const float remaining = maxProgres - curProgres;
    const auto quantity = static_cast<float>(core::EconomyValues::GlobalSecondX);
    return remaining <= quantity ? remaining : quantity;
}

// The floor is taken on tens, so income comes in multiples of 10: for slot 0 of level 0 a step of
// 25 gives 20. A step of 1 would floor to 0 and gives 1 instead, so a purchase always earns
// something.
float UiPartyContainer::IncomeOfStep(float step) const {
    const float income = std::floor(step / 10.0f * FloatPow(static_cast<float>(id + 1), 1.05f) *
                                    FloatPow(static_cast<float>(id_gun + 1), 0.6f)) *
                         10.0f;
    return income <= 0 ? 1.0f : income;
}

// ---- Persisted values ----

void UiPartyContainer::LoadPrefs() {
    const production::SlotPrefs prefs(*this);
    curPrice = prefs.LoadFloat("curPrice_", OpeningPrice(id, id_gun));
    // Recomputed on each load and not stored, as it depends on id and id_gun alone.
    startPrice = StartPrice(id, id_gun);
    lvl = prefs.LoadFloat("lvl", 0);
    isFocus = prefs.LoadFlag("isFocus");
    curProgres = prefs.LoadFloatUpTo("curProgres", 0, maxProgres);
    // The two income values are read without touching the wallet's rate, so loading a slot a
    // second time counts no income twice.
    countMoneyInSeconds = prefs.LoadFloat("countMoneyInSeconds", 0);
    countMoneyInSecondsAdded = prefs.LoadFloat("countMoneyInSecondsAdded", 0);
    // The frame step's value at once: a slot on a hidden tab has no frame step
    // and must still show its part as painted as it was.
    ApplyDissolve();
    // Comes last because it can end in SavePrefs, which would overwrite the stored values with
    // whatever had not been loaded yet.
    CheckeOpened();
}

void UiPartyContainer::SavePrefs() {
    const production::SlotPrefs prefs(*this);
    prefs.SaveFloat("lvl", lvl);
    prefs.SaveFloat("curPrice_", curPrice);
    prefs.SaveFloat("curProgres", curProgres);
    prefs.SaveFloat("countMoneyInSeconds", countMoneyInSeconds);
    prefs.SaveFloat("countMoneyInSecondsAdded", countMoneyInSecondsAdded);
    prefs.SaveInt("isFocus", isFocus);
    // One flush after the six writes, so they go out together.
    production::SlotPrefs::Flush();
}

// ---- Lifecycle ----

void UiPartyContainer::OnEnable() { StartTask(RefreshTask()); }

void UiPartyContainer::Start() { StartSlot(); }

void UiPartyContainer::StartSlot() {
    // Start and the level assembly both lead here; whichever comes first does the work.
    if (slotStarted_) return;
    slotStarted_ = true;
    LoadPrefs();
    if (upgrade_bt) upgrade_bt_rect = upgrade_bt->transform().rect();
    // Every label now, so the row is complete on the first frame it is shown.
    RefreshInfo();
}

// One round redraws the labels after 0.2 s and tests the opening 0.2 s later, then ends; the next
// round is a new task started from this one.
engine::TimedTask UiPartyContainer::RefreshTask() {
    co_await engine::WaitForSeconds(kRefreshStepSeconds);
    RefreshInfo();
    co_await engine::WaitForSeconds(kRefreshStepSeconds);
    StartTask(RefreshTask());
    CheckeOpened();
}

// Compares with curPrice as last computed, so a caller that needs the price of a particular step
// must set curPrice first, as Upgrade does.
bool UiPartyContainer::Affordable() const {
    return curProgres < maxProgres && core::Wallet::curMoney > static_cast<double>(curPrice);
}

// GetPrice is for ten points, so a step of 5 costs half of it and a step of 25 two and a half
// times as much.
float UiPartyContainer::PriceOf(float step) const { return GetPrice() * (step / 10.0f); }

void UiPartyContainer::Update() {
    _canUpgrade = Affordable();
    if (upgrade_bt) upgrade_bt->SetInteractable(_canUpgrade);
    ApplyDissolve();
    // SetStateHold leaves the timer at 1, so the first frame of a press buys at once; Upgrade then
    // zeroes it and the next purchase waits for kHoldRepeatSeconds.
    if (stateHold && engine::GetInput().anyPointerHeld()) {
        pointerDownTimer += engine::Time::deltaTime();
        if (pointerDownTimer >= kHoldRepeatSeconds) Upgrade();
    }
    for (engine::Animation* tool : {pencil.get(), brush.get()}) {
        if (tool && !tool->isPlaying()) SetShown(tool, false);
    }
}

// An untouched slot gets 1, but as soon as progress begins the scale runs from 0.8 down to 0: with
// a maximum of 200, progress 0 gives 1, 50 gives 0.6 and 200 gives 0. The first purchase therefore
// shows a clear jump. maxProgres must not be 0.
void UiPartyContainer::ApplyDissolve() {
    if (!curGunMat) return;
    const float hidden = (maxProgres - curProgres) / maxProgres;
    const float amount = hidden == 1.0f ? 1.0f : 0.8f * std::fmin(std::fmax(hidden, 0.0f), 1.0f);
    curGunMat->SetFloat(kDissolveAmount, amount);
}

void UiPartyContainer::OnApplicationQuit() { SavePrefs(); }

void UiPartyContainer::SetStateHold(bool _state) {
    // Released before any frame saw the press held (a quick click): one purchase.
    if (!_state && stateHold && pointerDownTimer >= kHoldRepeatSeconds) Upgrade();
    // Any value from kHoldRepeatSeconds up marks a press not yet served; Upgrade's reset to 0 is
    // what tells the release that a frame has already bought.
    pointerDownTimer = 1;
    stateHold = _state;
}

// ---- Purchase ----

void UiPartyContainer::Upgrade() {
    // Reset even when the purchase is refused, so a held button tries again at the repeat rate and
    // not on each frame.
    pointerDownTimer = 0;
    // Charged is the price of the step bought now, even if the buy quantity
    // changed since the last refresh.
    const float step = NextStep();
    curPrice = PriceOf(step);
    _canUpgrade = Affordable();
    if (_canUpgrade) {
        // lvl is still the count before this purchase, so the hook runs from slot 0's third
        // purchase on.
        if (id == 0 && lvl >= 2) production::ProductionHooks::FirstUpgradeTutorial();
        production::ProductionHooks::UpgradeFeedback();
        curProgres += step;
        // The previous step's income moves into the sum, times kofUpgrade, before the next line
        // replaces it. With a multiplier of 1 and two steps worth 10 each, the sum becomes 10, the
        // latest stays 10 and the slot shows 20.
        countMoneyInSecondsAdded += countMoneyInSeconds * kofUpgrade;
        countMoneyInSeconds = IncomeOfStep(step);
        core::Wallet::curMoneyInSecond += countMoneyInSeconds;
        // Has to come before RefreshInfo, which overwrites curPrice with the price of the
        // following step.
        core::Wallet::SubtractMoney(curPrice);
        // With the developer keys on, C completes the slot for the price of one step.
        if (core::Wallet::developerKeys && engine::GetInput().GetKey(engine::Key::C)) curProgres = maxProgres;
        lvl += 1;
        PlayClickEffects();
        RefreshInfo();
        CreateAnimIco();
        if (upgrade_bt_rect) production::PunchButtonScale(upgrade_bt_rect->transform());
        PlayPaintingTool();
    }
    SavePrefs();
}

void UiPartyContainer::PlayClickEffects() {
    if (!production::PlayClickParticle(pivotForParticle.get())) return;
    engine::GameObject* label = PoolManager::GetObject("label");
    if (!label) return;
    production::PlaceUnder(*label, upgrade_bt ? upgrade_bt->gameObject() : nullptr, 0, 0, 10, 1);
    if (auto* text = label->GetComponentInChildren<engine::Label>(true)) {
        text->SetText("+" + std::to_string(core::EconomyValues::GlobalSecondX));
    }
}

void UiPartyContainer::PlayPaintingTool() {
    // The pencil serves only id_party 1; without one, that party falls back to the brush.
    engine::Animation* tool = id_party == 1 && pencil ? pencil.get() : brush.get();
    if (!tool) return;
    // Shown before it plays; Update hides it again once the clip has ended.
    SetShown(tool, true);
    const auto clip = static_cast<std::size_t>(id);
    // The slot's id picks the clip. With no clip at that index the tool plays the one it already
    // has.
    if (id >= 0 && clip < allAnimClips.size()) tool->clip = allAnimClips[clip];
    tool->Play();
}

// Takes the old sum out of the wallet's rate and puts the raised one in, so the slot is not
// counted twice. With a sum of 100 and a multiplier going from 1 to 2, the sum becomes 200 and the
// wallet's rate gains 100. The latest step's income is left alone until the next purchase folds it
// in.
void UiPartyContainer::AddedSeconds(float _count) {
    kofUpgrade += _count;
    core::Wallet::curMoneyInSecond -= countMoneyInSecondsAdded;
    countMoneyInSecondsAdded = countMoneyInSecondsAdded * kofUpgrade;
    core::Wallet::curMoneyInSecond += countMoneyInSecondsAdded;
}

// ---- Labels ----

void UiPartyContainer::RefreshInfo() {
    if (progress_label) progress_label->SetText(ProgressText(curProgres, maxProgres));
    if (fillProgrres) fillProgrres->SetFillAmount(curProgres / maxProgres);
    ApplyDissolve();
    if (cost_label) {
        cost_label->SetText(core::FormattingNum(std::floor(countMoneyInSeconds + countMoneyInSecondsAdded)) + " / " +
                            LocalizationController::Translate("sec"));
    }
    if (seconds_label) seconds_label->SetText("+" + std::to_string(core::EconomyValues::GlobalSecondX));
    curPrice = PriceOf(NextStep());
    if (curProgres < maxProgres) {
        if (price_label) price_label->SetText(core::FormattingNum(curPrice));
    } else {
        // Overwrites texts set earlier in this method, so this branch must stay after them.
        const std::string max = LocalizationController::Translate("max");
        for (engine::Label* label : {progress_label.get(), seconds_label.get(), price_label.get()}) {
            if (label) label->SetText(max);
        }
        // Keeps the slot before from announcing a slot that is already complete.
        isFocus = 1;
    }
    if (id < 2 || !textForNeedOpen) return;
    if (const auto* slots = CurrentLevelSlots()) {
        const std::string requirement = RequirementText(*slots);
        if (!requirement.empty()) textForNeedOpen->SetText(requirement);
    }
}

std::string UiPartyContainer::RequirementText(const std::vector<engine::Ref<UiPartyContainer>>& slots) const {
    std::string text;
    for (const OpeningRule& rule : kOpeningRules) {
        if (rule.back > id) break;
        const UiPartyContainer* slot = SlotAt(slots, id - rule.back);
        // An empty result makes RefreshInfo keep the text the label already has.
        if (!slot) return "";
        const float threshold = rule.threshold(slot->maxProgres);
        // The same test as in OpeningRulesMet, so the colours agree with the lock. With maxima of
        // 250, slot 3 asks 60 of slot 2, 120 of slot 1 and 190 of slot 0.
        text += slot->curProgres >= threshold ? kReachedColor : kMissingColor;
        if (slot->name_label) text += slot->name_label->text();
        text += " " + std::to_string(static_cast<long long>(threshold)) + rule.requirementEnd;
    }
    return text;
}

// ---- Opening ----

const std::vector<engine::Ref<UiPartyContainer>>* UiPartyContainer::CurrentLevelSlots() {
    const std::int32_t level = core::Wallet::IdCurGunSelect();
    const auto& levels = production::LevelSlots::allUiPartyContainers;
    // The sign is tested first, as a negative level would turn into a huge index in the cast.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return nullptr;
    return &levels[static_cast<std::size_t>(level)];
}

// Callers pass neighbours such as id + 1 unchecked and rely on null beyond either end.
UiPartyContainer* UiPartyContainer::SlotAt(const std::vector<engine::Ref<UiPartyContainer>>& slots,
                                           std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return nullptr;
    return slots[static_cast<std::size_t>(index)].get();
}

bool UiPartyContainer::OpeningRulesMet(const std::vector<engine::Ref<UiPartyContainer>>& slots, std::int32_t target) {
    for (const OpeningRule& rule : kOpeningRules) {
        if (rule.back > target) break;
        const UiPartyContainer* slot = SlotAt(slots, target - rule.back);
        // A missing slot counts as a rule not met, so the target stays locked.
        if (!slot || slot->curProgres < rule.threshold(slot->maxProgres)) return false;
    }
    return true;
}

void UiPartyContainer::HandleNextSlotOpening(const std::vector<engine::Ref<UiPartyContainer>>& slots) {
    UiPartyContainer* next = SlotAt(slots, id + 1);
    // isFocus marks a slot as already announced, which makes this happen once. With id below 2
    // left out, the first slot announced this way is slot 3.
    if (!next || next->isFocus != 0 || id < 2 || id_gun != core::Wallet::IdCurGunSelect()) return;
    if (!OpeningRulesMet(slots, id + 1)) return;
    // Ends a running hold, so the repeat stops buying here when the next slot opens; the later
    // release buys nothing either.
    stateHold = false;
    // A slot that already has progress is marked without calling the focus hook.
    if (next->curProgres == 0.0f) production::ProductionHooks::FocusOnOpendParty(*next);
    if (next->gameObject() && next->gameObject()->activeSelf()) next->SetAnimationSelected();
    isFocus = 1;
    next->isFocus = 1;
    // Stores this slot only; the next slot's flag is written when that slot saves itself.
    SavePrefs();
}

bool UiPartyContainer::CheckeOpened() {
    const auto* slots = CurrentLevelSlots();
    // Runs before the early returns, so it is tried for each slot; the handler does its own level
    // check.
    if (slots) HandleNextSlotOpening(*slots);
    if (id_gun != core::Wallet::IdCurGunSelect()) return false;
    // The first two slots have no lock to update and are open from the start.
    if (id < 2) return true;
    const bool open = slots && OpeningRulesMet(*slots, id);
    ShowLock(open);
    return open;
}

void UiPartyContainer::ShowLock(bool open) {
    SetShown(blockPanel.get(), !open);
    SetShown(textForNeedOpen.get(), !open);
    SetShown(progress_bg.get(), open);
    SetShown(cost_label.get(), open);
}

// ---- Effects ----

void UiPartyContainer::SetAnimationSelected() {
    if (!border) return;
    SetShown(border.get(), true);
    engine::tween::Color(*border, engine::Color::FromBytes(255, 239, 0, 235), 0.9f);
    // The delay of 3 outlasts the colour change of 0.9, so the two tweens do not work on the
    // border's alpha at once.
    engine::tween::Fade(*border, 0, 2).SetDelay(3);
}

void UiPartyContainer::CreateAnimIco() {
    engine::GameObject* icon = PoolManager::GetObject("ICO");
    if (!icon) return;
    // Parented first, because the anchored position copied below is relative to the parent.
    if (ico) icon->SetParent(ico->gameObject(), false);
    engine::RectTransform* iconRect = icon->transform().rect();
    const engine::RectTransform* sourceRect = ico ? ico->transform().rect() : nullptr;
    if (iconRect && sourceRect) {
        iconRect->SetAnchoredPosition(sourceRect->anchoredPosition());
        iconRect->SetSizeDelta(sourceRect->sizeDelta());
    }
    production::PlaceUnder(*icon, nullptr, 1, 1, 1, 1);
    engine::tween::LocalMoveY(icon->transform(), 110.1f, 1);
    if (auto* image = icon->GetComponent<engine::Image>()) {
        image->SetSprite(ico ? ico->sprite() : nullptr);
        // Brings back full alpha, which the fade below takes to 0 and a reused icon may still
        // carry.
        image->SetColor(engine::Color::White());
        engine::tween::Fade(*image, 0, 1);
    }
}

// A new Ref to a part of the row belongs in this list too, or a cloned row would keep pointing at
// the part of the row it was copied from.
void UiPartyContainer::RemapReferences(const engine::CloneContext& context) {
    context.Remap(name_label);
    context.Remap(cost_label);
    context.Remap(progress_label);
    context.Remap(price_label);
    context.Remap(seconds_label);
    context.Remap(textForNeedOpen);
    context.Remap(ico);
    context.Remap(fillProgrres);
    context.Remap(progress_bg);
    context.Remap(blockPanel);
    context.Remap(border);
    context.Remap(pivotForParticle);
    context.Remap(upgrade_bt);
    context.Remap(upgrade_bt_rect);
    context.Remap(_UpgradeWithMoney);
    context.Remap(_UpgradeWithAds);
    context.Remap(brush);
    context.Remap(pencil);
}
