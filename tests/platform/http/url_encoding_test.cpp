/*
 * Checks form encoding and query strings in both directions, mostly by comparing exact text and
 * reading it back. Decoding is lenient where encoding is strict: broken input is kept, not
 * rejected.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/http/url_encoding.hpp"

using namespace engine::http;

namespace {

TEST(UrlEncoding, FormEncodingKeepsOnlyTheSafeCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"AZaz09-_.!*()", "AZaz09-_.!*()"},
        {"a b", "a+b"},
        {"https://x.example/p?q=1&r=2#f", "https%3A%2F%2Fx.example%2Fp%3Fq%3D1%26r%3D2%23f"},
        {"~'+%", "%7E%27%2B%25"},
        {"ü", "%C3%BC"},
        {std::string("\0\n", 2), "%00%0A"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(FormUrlEncode(text), encoded) << text;
        EXPECT_EQ(PercentDecode(encoded), text) << encoded;
    }
}

TEST(UrlEncoding, DecodingLeavesBrokenEscapesAsTheyAre) {
    EXPECT_EQ(PercentDecode("100%"), "100%");
    EXPECT_EQ(PercentDecode("%4"), "%4");
    // The broken escape stays and reading goes on behind it, so %41 still becomes A.
    EXPECT_EQ(PercentDecode("%zz%41"), "%zzA");
    // A bare plus is a space; a real plus has to arrive escaped, in either letter case.
    EXPECT_EQ(PercentDecode("a+b%2b"), "a b+");
}

TEST(UrlEncoding, QueryStringsReadInOrder) {
    // The empty piece between two ampersands is dropped, while a piece without a name, "=v", is
    // kept. Only the first equals sign splits, so "d=e=f" gives d the value "e=f".
    const QueryPairs pairs = ParseQueryString("?a=1&b=x%20y&&flag&c=&a=2&=v&d=e=f");
    const QueryPairs expected = {{"a", "1"}, {"b", "x y"}, {"flag", ""}, {"c", ""},
                                 {"a", "2"}, {"", "v"},    {"d", "e=f"}};
    EXPECT_EQ(pairs, expected);
    EXPECT_EQ(QueryValue("a=1&a=2", "a"), "1");
    EXPECT_EQ(QueryValue("?A=1", "a"), std::nullopt);
    // Only a leading question mark is removed, so the key here is "x?campaignId".
    EXPECT_EQ(QueryValue("x?campaignId=3", "campaignId"), std::nullopt) << "the whole text is the query";
    EXPECT_TRUE(ParseQueryString("").empty());
    EXPECT_TRUE(ParseQueryString("?").empty());
}

TEST(UrlEncoding, BuiltQueriesReadBackToTheSamePairs) {
    const QueryPairs pairs = {{"to", "https://a.example/?x=1&y=2 z"}, {"k&=", "#v+"}, {"empty", ""}};
    const std::string query = BuildQuery(pairs);
    EXPECT_EQ(query, "?to=https%3A%2F%2Fa.example%2F%3Fx%3D1%26y%3D2+z&k%26%3D=%23v%2B&empty=");
    EXPECT_EQ(ParseQueryString(query), pairs);
    // Without pairs there is no lone question mark.
    EXPECT_EQ(BuildQuery({}), "");
}

}  // namespace
