#pragma once
// The saved variables of the utility library: sint, sfloat, sbool, sstring,
// slong and sdouble.

#include <cstdint>
#include <string>

#include "core/saves/saved_variable.hpp"
#include "core/saves/value_codecs.hpp"

namespace Kestrix::Saves::Variables {

using sint = SavedVariable<std::int32_t, IntCodec>;
using sfloat = SavedVariable<float, FloatCodec>;
using sbool = SavedVariable<bool, BoolCodec>;
using sstring = SavedVariable<std::string, StringCodec>;
using slong = SavedVariable<std::int64_t, Int64TextCodec>;

// Its default is a whole number, widened to a double.
class sdouble : public SavedVariable<double, DoubleTextCodec> {
public:
    sdouble(std::string key, std::int64_t defaultValue)
        : SavedVariable(std::move(key), static_cast<double>(defaultValue)) {}
};

}  // namespace Kestrix::Saves::Variables
