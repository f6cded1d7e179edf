#pragma once
// The names under which the scenes build the tutorial's hand, its two hint
// panels and the controls it points at, and under which the tutorial finds
// them. Each target is an empty point on (or in) its control: the hand's
// fingertip goes there and the hand turns as the point is turned.

namespace text::TutorialObjects {

inline constexpr const char* kHand = "tutorHand";
inline constexpr const char* kBulletHint = "UnlockPartyInfoPanel_for_hand_bullet";
inline constexpr const char* kFirstUpgradeHint = "UnlockPartyInfoPanel_for_hand_firstUpgrade";

// The tap-production (add-money) button.
inline constexpr const char* kBullet = "handForBullet";
// The upgrade button of a producer slot (the first slot's is pointed at).
inline constexpr const char* kFirstUpgrade = "handForFirstUpgrade_container (1)";
// The speed-boost button of the painting screen, and the grant inside its window.
inline constexpr const char* kX2Speed = "handForX2Speed";
inline constexpr const char* kX2SpeedButton = "handForX2Speed_bt";
// The time-travel button of the painting screen, and a time travel bought in the store.
inline constexpr const char* kTimeTravel = "handForTimeTrevel";
inline constexpr const char* kTimeTravelButton = "handForTimeTrevel_bt";
// The lucky-spin button, and the turn button inside its window.
inline constexpr const char* kLuckySpin = "handForLuckySpin";
inline constexpr const char* kLuckySpinButton = "handForLuckySpin_bt";
// The gallery button, and an upgrade of the gallery.
inline constexpr const char* kGallery = "handForWeapon";
inline constexpr const char* kGalleryUpgrade = "handForGalleryUpgrade";

}  // namespace text::TutorialObjects
