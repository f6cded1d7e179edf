#pragma once
// The producer slots of every level (outer index: level; inner index: slot id),
// filled by the level assembly. UiController derives from this class, so they
// read UiController::allUiPartyContainers.

#include <vector>

#include "platform/object.hpp"

class UiPartyContainer;

namespace production {

class LevelSlots {
public:
    static std::vector<std::vector<engine::Ref<UiPartyContainer>>> allUiPartyContainers;

protected:
    LevelSlots() = default;
};

}  // namespace production
