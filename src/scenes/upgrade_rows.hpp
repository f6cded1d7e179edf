#pragma once
// The rows of the upgrades tab: the three global upgrades (offline strength,
// offline time, money per tap) made live in the list, and the template of a
// slot's income bonus with its bonus bar that the level assembly copies for
// every slot. Each row may be taken through an ad by its green side button.

#include "platform/engine.hpp"
#include "production/ui_upgrade_container.hpp"

namespace scenes {

// Live rows under the list content, wired, in the order the tab lists them.
std::vector<UiUpgradeContainer*> MakeGlobalUpgradeRows(engine::GameObject* content);
// A template (never live) of a slot's paid upgrade row.
engine::GameObject* MakeSlotUpgradeTemplate(engine::Engine& engine);

}  // namespace scenes
