/*
 * Holds three optional callbacks and calls each through a wrapper that first checks that it is
 * set, because calling an empty std::function throws. After Reset the wrappers do nothing until a
 * callback is set again.
 */
#include "production/production_hooks.hpp"

namespace production {

std::function<void()> ProductionHooks::firstUpgradeTutorial;
std::function<void()> ProductionHooks::upgradeFeedback;
std::function<void(UiPartyContainer&)> ProductionHooks::focusOnOpendParty;

void ProductionHooks::FirstUpgradeTutorial() {
    if (firstUpgradeTutorial) firstUpgradeTutorial();
}

void ProductionHooks::UpgradeFeedback() {
    if (upgradeFeedback) upgradeFeedback();
}

void ProductionHooks::FocusOnOpendParty(UiPartyContainer& target) {
    if (focusOnOpendParty) focusOnOpendParty(target);
}

void ProductionHooks::Reset() {
    firstUpgradeTutorial = nullptr;
    upgradeFeedback = nullptr;
    focusOnOpendParty = nullptr;
}

}  // namespace production
