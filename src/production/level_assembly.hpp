#pragma once
// What the level assembly computes when it turns a picture's authored parts
// into producer slots: each slot's size, income and group tab, a level's
// completion, and the tab bar's texts. The assembly itself belongs to the
// UI controller.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object.hpp"
#include "platform/ui/button.hpp"

namespace gallery {
enum class PartKind;
}  // namespace gallery
class GunPartyPrefab;
struct GunPartyInPrefab;
class UiPartyContainer;
class UiUpgradeContainer;

// One part entry of a level's picture, held by the picture and its index, so
// it reads null once the picture is gone.
struct PartEntryRef {
    engine::Ref<GunPartyPrefab> picture;
    std::size_t index = 0;

    GunPartyInPrefab* get() const;
    GunPartyInPrefab* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

namespace level_assembly {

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
// The group tab of a part kind (lines and categories 1, tones 2, colours 3).
std::int32_t PartyOfKind(gallery::PartKind kind);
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

}  // namespace level_assembly
