// An imported value is taken only with the type and within the range the
// range table gives its key; other keys are taken as they come.

#include <gtest/gtest.h>

#include <cmath>

#include "core/saves/imported_values.hpp"

namespace {

using core::ImportedValueProblem;
using engine::PrefsValue;

// Type is checked as well as range: 2.0f would fit curGear's 0 to 100 but is refused for not being
// an int, and curMoney is kept as text, so the int 5 is refused too.
TEST(ImportedValues, EconomyValuesNeedTheirTypeAndRange) {
    struct Case {
        const char* key;
        PrefsValue value;
        const char* problem;  // null: taken
    };
    // lvl31 and the zoom key are found by pattern, not as whole names. A key without an entry is
    // taken even when its value is negative, as the last row shows.
    const Case cases[] = {
        {"curGems", PrefsValue(std::int32_t{25}), nullptr},
        {"curGear", PrefsValue(std::int32_t{101}), "outside its range 0 to 100"},
        {"curGear", PrefsValue(2.0f), "must be an int"},
        {"curMoneyInSecond", PrefsValue(12.5f), nullptr},
        {"curMoneyInSecond", PrefsValue(3e38f), "is 3E+38, outside its range"},
        {"curMoneyInSecond", PrefsValue(-1.0f), "outside its range"},
        {"curMoneyInSecond", PrefsValue(std::nanf("")), "outside its range"},
        {"curMoney", PrefsValue(std::string("1234.5")), nullptr},
        {"curMoney", PrefsValue(std::string("plenty")), "not a number"},
        {"curMoney", PrefsValue(std::string("1e30")), "outside its range"},
        {"curMoney", PrefsValue(std::int32_t{5}), "must be a text holding a number"},
        {"lvl31", PrefsValue(1e10f), "outside its range"},
        {"Mona Lisa_zoom", PrefsValue(20.0f), "outside its range"},
        {"CurrentLanguage", PrefsValue(std::string("German")), nullptr},  // not an economy value
        {"SomethingNew", PrefsValue(-7.0f), nullptr},
    };
    for (const auto& c : cases) {
        // Empty means the value is taken; otherwise it holds the message, of which each row names
        // just the part that tells the reason.
        const auto problem = ImportedValueProblem(c.key, c.value);
        if (!c.problem) {
            EXPECT_FALSE(problem) << c.key << ": " << problem.value_or("");
        } else {
            ASSERT_TRUE(problem) << c.key;
            EXPECT_NE(problem->find(c.problem), std::string::npos) << c.key << ": " << *problem;
        }
    }
}

}  // namespace
