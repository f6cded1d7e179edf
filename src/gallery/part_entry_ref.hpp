#pragma once
// One part entry of a level's picture, held by the picture and its index, so
// it reads null once the picture is gone.

#include <cstddef>

#include "platform/object.hpp"

class GunPartyPrefab;
struct GunPartyInPrefab;

namespace gallery {

struct PartEntryRef {
    engine::Ref<GunPartyPrefab> picture;
    std::size_t index = 0;

    GunPartyInPrefab* get() const;
    GunPartyInPrefab* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace gallery
