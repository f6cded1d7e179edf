// The save as a text file: every value comes back exactly with its type, and
// a file that is not right in any way is refused whole, naming the key.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>

#include "platform/prefs/save_transfer.hpp"

namespace {

using engine::PrefsEntries;
using engine::PrefsValue;
using engine::ReadSaveText;
using engine::WriteSaveText;

// Floats compared by their bits, so -0 and 0 differ.
bool SameBits(const PrefsValue& a, const PrefsValue& b) {
    // Different types are never the same, even for equal numbers such as 0 and 0.0f. This also
    // guards the std::get below, which throws if `b` holds another type.
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Wraps the given text in an otherwise valid save. `keys` is the inside of the JSON object,
// without its braces, and `version` is pasted in unquoted, so a case can spoil one part and leave
// the rest right.
std::string File(const std::string& keys, const std::string& version = "1") {
    return R"({"format": "brushwork-save", "version": )" + version + R"(, "keys": {)" + keys + "}}";
}

TEST(SaveTransfer, EveryValueComesBackExactlyWithItsType) {
    // The values sit at the edges of their types: both ends of the 32-bit range, 1e-40 below the
    // smallest normal float, the largest float, and texts that JSON has to escape.
    const PrefsEntries entries = {
        {"curGems", PrefsValue(std::int32_t{20})},
        {"lowest", PrefsValue(INT32_MIN)},
        {"highest", PrefsValue(INT32_MAX)},
        {"x2_speed", PrefsValue(0.1f)},
        {"negativeZero", PrefsValue(-0.0f)},
        {"tiny", PrefsValue(1e-40f)},
        {"huge", PrefsValue(FLT_MAX)},
        {"curMoney", PrefsValue(std::string("1234.5"))},
        {"Mona Lisa_zoom", PrefsValue(1.25f)},
        {"empty", PrefsValue(std::string())},
        {"text", PrefsValue(std::string("quote \" backslash \\ newline \n ünï 絵"))},
    };
    const std::string text = WriteSaveText(entries);
    // A float widened to double would be written as 0.10000000149011612. The short 0.1 is expected
    // because it is enough to read the same float back.
    EXPECT_NE(text.find("\"x2_speed\": {\n      \"type\": \"float\",\n      \"value\": 0.1\n"), std::string::npos)
        << "readable: " << text;
    // The empty second argument means the caller adds no check of its own.
    const auto read = ReadSaveText(text, {});
    ASSERT_TRUE(read.entries) << read.error;
    // With equal sizes and each key found below, the file can have added no key either.
    ASSERT_EQ(read.entries->size(), entries.size());
    for (const auto& [key, value] : entries) {
        ASSERT_TRUE(read.entries->contains(key)) << key;
        EXPECT_TRUE(SameBits(read.entries->at(key), value)) << key;
    }
}

TEST(SaveTransfer, AnythingWrongRefusesTheWholeFile) {
    struct Case {
        std::string text;
        const char* message;
    };
    // A correct entry put in front of the faulty one. It shows that a file is refused whole even
    // when part of it could be read.
    const std::string good = R"("a": {"type": "int", "value": 1}, )";
    // Each case pairs a text with a part of the expected message. Two are out of range, not of the
    // wrong type: 3000000000 is above the 32-bit maximum of 2147483647, and 1e39 is above the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {"{not json", "not JSON"},
        {R"({"format": "other", "version": 1, "keys": {}})", "not a Brushwork save"},
        {"[]", "not a Brushwork save"},
        {File("", "2"), "version 2"},
        {R"({"format": "brushwork-save", "keys": {}})", "version (none)"},
        {R"({"format": "brushwork-save", "version": 1, "keys": []})", "no \"keys\" object"},
        {File(good + R"("lvl00": {"type": "int", "value": 1.5})"), "\"lvl00\" is not a 32-bit whole number"},
        {File(good + R"("curGems": {"type": "int", "value": 3000000000})"), "\"curGems\" is not a 32-bit"},
        {File(good + R"("x2_speed": {"type": "float", "value": "fast"})"), "\"x2_speed\" is not a finite"},
        {File(good + R"("x2_speed": {"type": "float", "value": 1e39})"), "\"x2_speed\" is not a finite"},
        {File(good + R"("curMoney": {"type": "string", "value": 5})"), "\"curMoney\" is not a text"},
        {File(good + R"("flag": {"type": "bool", "value": true})"), "\"flag\" has the unknown type \"bool\""},
        {File(good + R"("flag": {"type": "int"})"), "\"flag\" needs a \"type\" and a \"value\""},
        {File(good + R"("flag": 1)"), "\"flag\" is not an object"},
        {File(good + R"("": {"type": "int", "value": 1})"), "a key with no name"},
    };
    for (const auto& c : cases) {
        const auto read = ReadSaveText(c.text, {});
        EXPECT_FALSE(read.entries) << c.text;
        EXPECT_NE(read.error.find(c.message), std::string::npos) << c.text << "\n  gave: " << read.error;
    }
}

TEST(SaveTransfer, TheCallersCheckRefusesTheWholeFileNamingTheKey) {
    // Both entries are well formed, so only the caller's check can refuse the file.
    const std::string text = File(R"("curGems": {"type": "int", "value": 5}, "curGear": {"type": "int", "value": 500})");
    std::vector<std::string> checked;
    const auto read = ReadSaveText(text, [&checked](const std::string& key, const PrefsValue& value) {
        checked.push_back(key);
        // The check gives just the reason, and ReadSaveText puts the quoted key in front. With 500
        // over the bound of 100, the error becomes "curGear" in quotes followed by "is too high".
        // The key is compared first, so std::get is reached only for an entry known to be an int.
        return key == "curGear" && std::get<std::int32_t>(value) > 100 ? std::optional<std::string>("is too high")
                                                                        : std::nullopt;
    });
    EXPECT_FALSE(read.entries);
    EXPECT_EQ(read.error, "\"curGear\" is too high");
    // Asks only that the check was called, and leaves open in which order the keys are visited.
    EXPECT_FALSE(checked.empty());
}

}  // namespace
