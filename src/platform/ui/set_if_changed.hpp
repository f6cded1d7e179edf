#pragma once
// The first step of every widget setter: store the value and say whether it
// changed, so an unchanged write marks nothing dirty.

#include <utility>

namespace engine {

template <class T, class U>
bool SetIfChanged(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    return true;
}

}  // namespace engine
