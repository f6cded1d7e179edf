#pragma once
// What the level assembly computes when it turns a picture's authored parts
// into producer slots: each slot's size and income, the tab ids, the first
// unfinished level, the tab bar's texts and the wiring of the hold-to-repeat
// buttons. The assembly itself is done by the UI controller.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "platform/ui/button.hpp"

class UiPartyContainer;
class UiUpgradeContainer;

namespace production {

// The tab ids: the three group tabs, then the upgrades tab.
inline constexpr std::int32_t kLinesTab = 1;
inline constexpr std::int32_t kTonesTab = 2;
inline constexpr std::int32_t kColorsTab = 3;
inline constexpr std::int32_t kUpgradesTab = 4;
// The upgrades tab shows a slot's buttons from this many progress points on.
inline constexpr float kUpgradesShownFromProgress = 20;
// SetParty scrolls only to a slot lying deeper than this below the content's top.
inline constexpr float kScrollThreshold = 350;
inline constexpr float kSetPartyScrollSeconds = 0.2f;
inline constexpr float kFocusScrollSeconds = 0.5f;
inline constexpr double kChoisePartyDelaySeconds = 0.1;

// The steps of slot k: the authored count × (k + 1) + 100.
std::int32_t CountSteps(std::int32_t authoredSteps, std::int32_t k);
// The income figure of slot k: floor((k + 1)^1.4 + 10).
float IncomeOfSlot(std::int32_t k);
// The index of a tab in the tab bar: id - 1 from id 1 on, else id itself.
std::int32_t TabIndex(std::int32_t id);
// The first level whose completion is below 99.99 %; 0 when every level reaches it.
std::int32_t FirstUnfinishedLevel(const std::vector<std::vector<engine::Ref<UiPartyContainer>>>& levels);
// The text in capitals (Latin and Cyrillic letters; other characters stay).
std::string UpperCase(const std::string& text);

// Press and release of the button start and stop the target's hold-to-repeat.
template <class Holder>
void WireHoldToRepeat(engine::Button* button, Holder& target) {
    if (!button) return;
    engine::Ref<Holder> ref(&target);
    button->onPointerDown.Subscribe([ref] {
        if (ref) ref->SetStateHold(true);
    });
    button->onPointerUp.Subscribe([ref] {
        if (ref) ref->SetStateHold(false);
    });
}

// An upgrade button's wiring: hold-to-repeat on its button (except the ad
// type, which is taken through its ad button), and the ad button to UpgradeWithAds.
void WireUpgradeButton(UiUpgradeContainer& button);

}  // namespace production
