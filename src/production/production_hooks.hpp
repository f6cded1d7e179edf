#pragma once
// What the slots and upgrade buttons hand to features that live elsewhere:
// the tutorial's first-upgrade step, the haptic pulse with the upgrade sound,
// and the level assembly's scroll to a slot that has just opened. Each hook
// does nothing until its feature sets it.

#include <functional>

class UiPartyContainer;

namespace production {

struct ProductionHooks {
    // Slot 0 was bought with two or more levels: the tutorial moves on from its
    // first-upgrade step when that step is showing.
    static std::function<void()> firstUpgradeTutorial;
    // A light haptic pulse and the upgrade sound, after every purchase.
    static std::function<void()> upgradeFeedback;
    // Opens the tab of a slot that has just opened and scrolls to it.
    static std::function<void(UiPartyContainer&)> focusOnOpendParty;

    static void FirstUpgradeTutorial();
    static void UpgradeFeedback();
    static void FocusOnOpendParty(UiPartyContainer& target);
    // Unsets every hook (a new engine run starts without the features).
    static void Reset();
};

}  // namespace production
