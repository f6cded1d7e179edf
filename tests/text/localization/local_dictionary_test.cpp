/*
 * Feeds JSON texts straight to the dictionary parser, without an engine world, and checks that it
 * either refuses with a reason in the error string or returns entries readable by index and
 * language.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/localization/local_dictionary.hpp"

namespace {

TEST(LocalDictionary, UnreadableTextsAreRefusedWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"[{\"Key\": \"a\",", "not valid JSON"},
        {"{\"Key\": \"a\"}", "not a JSON array"},
        {"[\"a\"]", "entry 0 is not a JSON object"},
        // A number beyond a double used to escape the parser as an exception.
        {"[{\"Key\": 3e333}]", "not readable JSON"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(LocalDictionary::Parse(text, error)) << text;
        // Only a fragment of the message is matched, so it may carry further detail.
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

TEST(LocalDictionary, EntriesKeepTheirTextsByLanguage) {
    std::string error;
    const auto dictionary =
        LocalDictionary::Parse(R"([{"Key": "ui_back", "English": "Back", "German": "Zurück", "Size": 3}])", error);
    ASSERT_TRUE(dictionary) << error;
    ASSERT_EQ(dictionary->Words.size(), 1u);
    EXPECT_EQ(dictionary->GetValue(0, LocalLanguage::DE).second, "Zurück");
    // French borrows the English text, but a missing Japanese one gives nullopt. The numeric Size
    // member does not make the entry fail.
    EXPECT_EQ(dictionary->GetValue(0, LocalLanguage::FR).second, "Back");
    EXPECT_EQ(dictionary->GetValue(0, LocalLanguage::JP).second, std::nullopt);
}

}  // namespace
