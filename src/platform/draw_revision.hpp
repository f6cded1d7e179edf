#pragma once
// Counts changes of what the screen shows: the setters of drawn state (UI
// widgets, rectangles, transforms), layout rebuilds, canvas refits and changes
// of the object tree bump it. A renderer that remembers the value it drew
// knows with one comparison whether the UI draw list can have changed.
// Moves of transforms that are not UI rectangles are also counted apart: a
// renderer that compares the 3-D view by other means knows the UI stays as
// it was when only those moved and none of them holds up a UI object.

#include <cstdint>

namespace engine {

class DrawRevision {
public:
    static std::uint64_t current() { return value_; }
    static void Bump() { ++value_; }
    // The moves of transforms that are not UI rectangles, among the changes counted.
    static std::uint64_t worldMoves() { return worldMoves_; }
    static void BumpWorldMove() {
        ++value_;
        ++worldMoves_;
    }

private:
    static inline std::uint64_t value_ = 0;
    static inline std::uint64_t worldMoves_ = 0;
};

}  // namespace engine
