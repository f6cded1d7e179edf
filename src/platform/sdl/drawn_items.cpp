/*
 * Matches this frame's items against the last frame's by key and turns the differences into boxes
 * of a DirtyRegion. KeysOf builds the keys, Compare looks them up among the old ones, and the new
 * list then replaces the old, so each result depends on the call before.
 */
#include "platform/sdl/drawn_items.hpp"


#include "platform/sdl/byte_digest.hpp"

namespace engine::sdl {
namespace {

bool SameLook(const DrawnLook& a, const DrawnLook& b) {
    return a.digest == b.digest && a.bounds.x == b.bounds.x && a.bounds.y == b.bounds.y && a.bounds.width == b.bounds.width &&
           a.bounds.height == b.bounds.height;
}

}  // namespace

std::size_t DrawnItems::KeyHash::operator()(const Key& key) const {
    std::uint64_t digest = MixDigest(0, reinterpret_cast<std::uintptr_t>(key.source));
    digest = MixDigest(digest, static_cast<std::uint64_t>(key.kind) << 32 | static_cast<std::uint32_t>(key.occurrence));
    return static_cast<std::size_t>(digest);
}

void DrawnItems::KeysOf(const std::vector<DrawnItem>& items, std::vector<Key>& keys) {
    keys.clear();
    occurrences_.clear();
    for (const DrawnItem& item : items) {
        // The counter starts at 0, so three items of one source and kind get occurrences 0, 1 and
        // 2, and keys stay unique within a frame.
        int& seen = occurrences_[Key{item.source, item.kind, 0}];
        keys.push_back({item.source, item.kind, seen++});
    }
}

void DrawnItems::Compare(const std::vector<DrawnItem>& now, DirtyRegion& dirty) {
    KeysOf(now, keys_);
    lastIndex_.clear();
    for (std::size_t i = 0; i < lastKeys_.size(); ++i) lastIndex_.emplace(lastKeys_[i], i);
    matched_.assign(last_.size(), false);
    bool inOrder = true;
    std::size_t next = 0;  // items kept must come in their old order
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto found = lastIndex_.find(keys_[i]);
        if (found == lastIndex_.end()) {
            dirty.Add(now[i].look.bounds);
            continue;
        }
        const std::size_t was = found->second;
        matched_[was] = true;
        // Old items A B C now drawn as A C B give old indices 0, 2, 1; at B, 1 < 3 shows the swap.
        // Insertions and removals alone keep the indices rising.
        if (was < next) inOrder = false;
        next = was + 1;
        if (!SameLook(last_[was].look, now[i].look)) {
            dirty.Add(last_[was].look.bounds);
            dirty.Add(now[i].look.bounds);
        }
    }
    for (std::size_t was = 0; was < last_.size(); ++was) {
        if (!matched_[was]) dirty.Add(last_[was].look.bounds);
    }
    // Swapped items may each look unchanged yet cover one another differently, which no box above
    // records.
    if (!inOrder) dirty.AddAll();
    last_ = now;
    std::swap(lastKeys_, keys_);
}

}  // namespace engine::sdl
