#pragma once
// One producer slot's persisted values: keys of the value's name followed by
// the slot's id and level ("lvl30"). A loaded value that is not a number or
// lies out of its range is put back into range and logged, so a garbled store
// cannot break the economy.

#include <cstdint>
#include <limits>
#include <string>

class UiPartyContainer;

namespace production {

class SlotPrefs {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::max();

    explicit SlotPrefs(const UiPartyContainer& slot) : slot_(slot) {}

    // The stored float in low..high; a value that is not finite reads as fallback.
    float LoadFloat(const std::string& name, float fallback, float low, float high) const;
    // The stored 0 or 1 (default 0); anything else reads as the nearer of the two.
    std::int32_t LoadFlag(const std::string& name) const;
    void SaveFloat(const std::string& name, float value) const;
    void SaveInt(const std::string& name, std::int32_t value) const;
    static void Flush();

private:
    void ReportRepair(const std::string& key, const std::string& stored, const std::string& used) const;

    const UiPartyContainer& slot_;
};

}  // namespace production
