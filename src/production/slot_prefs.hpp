#pragma once
// One producer slot's persisted values: keys of the value's name followed by
// the slot's id and level ("lvl30"). A loaded value outside its stored range
// reads as its default and is logged, so a garbled store cannot break the
// economy.

#include <cstdint>
#include <string>

class UiPartyContainer;

namespace production {

class SlotPrefs {
public:
    explicit SlotPrefs(const UiPartyContainer& slot) : slot_(slot) {}

    float LoadFloat(const std::string& name, float fallback) const;
    // The stored float, at most `high`: a progress beyond the slot's size is
    // cut to it (logged) rather than thrown away.
    float LoadFloatUpTo(const std::string& name, float fallback, float high) const;
    // The stored 0 or 1 (default 0).
    std::int32_t LoadFlag(const std::string& name) const;
    void SaveFloat(const std::string& name, float value) const;
    void SaveInt(const std::string& name, std::int32_t value) const;
    static void Flush();

private:
    const UiPartyContainer& slot_;
};

}  // namespace production
