/*
 * Defines the one slot table shared by all levels, empty at startup.
 */
#include "production/level_slots.hpp"

namespace production {

std::vector<std::vector<engine::Ref<UiPartyContainer>>> LevelSlots::allUiPartyContainers;

}  // namespace production
