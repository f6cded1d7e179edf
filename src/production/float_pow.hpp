#pragma once
// Powers as the economy formulas take them: worked out in double precision and
// rounded once to single precision, so prices and incomes match the designed
// tables to the last digit.

#include <cmath>

namespace production {

inline float FloatPow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

}  // namespace production
