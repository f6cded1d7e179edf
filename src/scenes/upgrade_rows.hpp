#pragma once
// The rows of the upgrades tab: the three global upgrades (offline strength,
// offline time, money per tap) made live in the list, and the templates of a
// slot's pair of income bonuses that the level assembly copies for every slot:
// the paid one with its bonus bar, and the one-off one taken with an ad.
// Each row may be taken through an ad by its green button.

#include "platform/engine.hpp"
#include "production/ui_upgrade_container.hpp"

namespace scenes {

// Live rows under the list content, wired, in the order the tab lists them.
std::vector<UiUpgradeContainer*> MakeGlobalUpgradeRows(engine::GameObject* content);
// A template (never live) of a slot's upgrade row: partyUpgrade or partyUpgrade_ads.
engine::GameObject* MakeSlotUpgradeTemplate(engine::Engine& engine, UiUpgradeContainer::typeUpgrade type);

}  // namespace scenes
