/*
 * Feeds markup strings to ParseRichText and compares the returned spans, field by field, with a
 * table of expected ones. A parameterised test runs once per table row, and two separate tests
 * cover literal text, link numbering and tag stripping, which the table does not reach. The
 * functions under test are called directly, with no UI world or frames.
 */
#include <gtest/gtest.h>

#include "platform/ui/rich_text.hpp"

using namespace engine;

namespace {

// The constructor's defaults stand for unstyled text: no colour, size 0, not bold, no link. Table
// rows can therefore stop at the last field that matters, as {"next"} does, while a bold span has
// to spell out the colour and size before it.
struct SpanExpectation {
    SpanExpectation(std::string spanText, std::optional<Color> spanColor = std::nullopt, float spanSize = 0,
                    bool spanBold = false, std::string spanLink = "")
        : text(std::move(spanText)), color(spanColor), size(spanSize), bold(spanBold), link(std::move(spanLink)) {}
    std::string text;
    std::optional<Color> color;
    float size;
    bool bold;
    std::string link;
};

struct MarkupCase {
    const char* name;
    std::string markup;
    std::vector<SpanExpectation> spans;
    // GoogleTest finds this friend through the argument's type and prints the markup when a case
    // fails.
    friend void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.markup; }
};

const Color kGreen = Color::FromBytes(0x00, 0xBE, 0x3C);
const Color kRed = Color::FromBytes(0xE4, 0x25, 0x2B);

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, ParsesIntoStyledSpans) {
    const MarkupCase& c = GetParam();
    const auto spans = ParseRichText(c.markup);
    // A fatal check, because the loop indexes both lists with the same i and a shorter expected
    // list would be read past its end.
    ASSERT_EQ(spans.size(), c.spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spans[i].text, c.spans[i].text);
        EXPECT_EQ(spans[i].color, c.spans[i].color);
        EXPECT_FLOAT_EQ(spans[i].size, c.spans[i].size);
        EXPECT_EQ(spans[i].bold, c.spans[i].bold);
        EXPECT_EQ(spans[i].link, c.spans[i].link);
    }
}

// Each three-digit colour digit is doubled, so F80 gives FF, 88, 00, or 255, 136, 0. A malformed
// colour tag vanishes from the text but still pairs with its own closing tag: in the nested case
// "b" stays red, and only the second closing tag ends the red. Neighbouring text with equal style
// comes back as one span, even where a dropped tag stood between the pieces. The names become test
// names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    RichText, MarkupTest,
    ::testing::Values(
        MarkupCase{"SixDigitColour", "<color=#00BE3C>Lines 20 | </color>next", {{"Lines 20 | ", kGreen}, {"next"}}},
        MarkupCase{"EightDigitColour", "<color=#E4252B80>x</color>", {{"x", Color::FromBytes(0xE4, 0x25, 0x2B, 0x80)}}},
        MarkupCase{"ThreeDigitAndNamed", "<color=#F80>a</color><COLOR=red>b", {{"a", Color::FromBytes(255, 136, 0)}, {"b", Color::FromBytes(255, 0, 0)}}},
        MarkupCase{"MalformedColourKeepsTheColourInForce",
                   "<color=#E4252B>a<color=#fffff> 300 </color>b</color>c",
                   {{"a 300 b", kRed}, {"c"}}},
        MarkupCase{"MalformedColourAlone", "<color=#fffff> 300 </color>sec", {{" 300 sec"}}},
        MarkupCase{"Size", "<size=64>Big</size> small", {{"Big", std::nullopt, 64}, {" small"}}},
        MarkupCase{"BoldAndBreaks", "Type: <b>Delete Request</b><br><br>Name: ",
                   {{"Type: "}, {"Delete Request", std::nullopt, 0, true}, {"\n\nName: "}}},
        MarkupCase{"QuotedAndBareLinks", "see <link=\"https://a.b/c\">https://a.b/c</link> or <link=id2>two</link>",
                   {{"see "}, {"https://a.b/c", std::nullopt, 0, false, "https://a.b/c"}, {" or "}, {"two", std::nullopt, 0, false, "id2"}}},
        MarkupCase{"UnknownTagsAreDroppedStrayBracketsStay", "a<u>b</u> < c <3 <sprite=1>d", {{"ab < c <3 d"}}},
        MarkupCase{"UnclosedTagAtTheEndIsText", "x <color=#fff", {{"x <color=#fff"}}},
        MarkupCase{"StrayClosingTagsAreIgnored", "</color></b>plain", {{"plain"}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RichText, PlainSpansShowMarkupLiterally) {
    const auto spans = PlainTextSpans("<b>not bold</b>");
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "<b>not bold</b>");
    EXPECT_FALSE(spans[0].bold);
}

TEST(RichText, EqualLinksInTwoPlacesStayTwoLinks) {
    const auto spans = ParseRichText("<link=\"u\">u</link> and <link=\"u\">u</link>");
    ASSERT_EQ(spans.size(), 3u);
    // Both links share the id "u", so only linkIndex can tell them apart; span 1 is the " and "
    // between them.
    EXPECT_EQ(spans[0].linkIndex, 0);
    EXPECT_EQ(spans[2].linkIndex, 1);
    EXPECT_EQ(StripRichText("<b>a</b><color=red>b</color>"), "ab");
}

}  // namespace
