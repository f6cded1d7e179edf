#pragma once
// Counts changes of what the screen shows: the setters of drawn state (UI
// widgets, rectangles, transforms), layout rebuilds, canvas refits and changes
// of the object tree bump it. A renderer that remembers the value it drew
// knows with one comparison whether the UI draw list can have changed.

#include <cstdint>

namespace engine {

class DrawRevision {
public:
    static std::uint64_t current() { return value_; }
    static void Bump() { ++value_; }

private:
    static inline std::uint64_t value_ = 0;
};

}  // namespace engine
