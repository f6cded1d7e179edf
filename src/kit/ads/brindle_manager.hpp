#pragma once
// Owns the kit's persistent object, "[BrindleManager]", on which the kit runs
// timed tasks that must outlive the scene that started them.

#include "platform/component.hpp"

namespace Brindle::Manager {

class BrindleManager {
public:
    // No fields: it exists so tasks have an owner that survives scene changes.
    class Helper : public engine::Behaviour<Helper> {};

    static constexpr const char* _helperName = "[BrindleManager]";

    // Made on first use (and again for a new engine run): an object of the
    // scene that is never unloaded, carrying one Helper.
    static Helper& helper();
};

}  // namespace Brindle::Manager
