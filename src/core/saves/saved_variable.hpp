#pragma once
// One value bound to one preference key: read once at construction, changed
// in memory, written back only by Save. `Codec` says how the value is kept in
// the store (Read(key, default) and Write(key, value)).

#include <string>
#include <utility>

#include "platform/prefs/prefs_store.hpp"

namespace Kestrix::Saves::Variables {

template <typename T, typename Codec>
class SavedVariable {
public:
    SavedVariable(std::string key, T defaultValue)
        : myKey(std::move(key)), myDefaultValue(std::move(defaultValue)), value(Codec::Read(myKey, myDefaultValue)) {}

    T Value() const { return value; }
    void Value(T newValue) { value = std::move(newValue); }

    void Save() {
        Codec::Write(myKey, value);
        engine::PrefsStore::Save();
    }

    std::string myKey;
    T myDefaultValue;
    T value;
};

}  // namespace Kestrix::Saves::Variables
