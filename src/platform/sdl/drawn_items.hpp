#pragma once
// What each item (of the UI, or of the 3-D view) looked like in the last
// frame drawn, to find the parts of the screen a new frame changes: an item
// is known by what it draws (its widget, mesh renderer, label or particle
// system, and how many items of that source came before it). An item that is new, gone or looks different dirties where it was and
// where it is; items that swapped places in the drawing order dirty the
// whole screen.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/dirty_region.hpp"
#include "platform/sdl/ui_batch.hpp"

namespace engine::sdl {

struct DrawnItem {
    const void* source = nullptr;
    int kind = 0;
    DrawnLook look;
};

class DrawnItems {
public:
    // Adds to `dirty` what differs between the last frame's items and these, which become the last.
    void Compare(const std::vector<DrawnItem>& now, DirtyRegion& dirty);

private:
    struct Key {
        const void* source;
        int kind;
        int occurrence;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // Keys of the items in order, each numbered among those of the same widget.
    void KeysOf(const std::vector<DrawnItem>& items, std::vector<Key>& keys);

    std::vector<DrawnItem> last_;
    std::vector<Key> lastKeys_;
    std::vector<Key> keys_;
    std::vector<bool> matched_;
    std::unordered_map<Key, std::size_t, KeyHash> lastIndex_;
    std::unordered_map<Key, int, KeyHash> occurrences_;
};

}  // namespace engine::sdl
