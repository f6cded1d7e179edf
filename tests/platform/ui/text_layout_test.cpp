/*
 * Checks how styled text is broken into lines, aligned, fitted, coloured and searched for links.
 * The first tests pass parsed spans and explicit settings to LayOutText, with no UI world; the
 * later ones go through Label and RichLabel, which build the layout from their own text, colour
 * and rectangle. The expected widths and line counts follow from the estimated metrics noted
 * below, so a change to those metrics moves the limits chosen here.
 */
#include <gtest/gtest.h>

#include "platform/ui/rich_label.hpp"
#include "ui_world.hpp"

using namespace engine;
using testing_support::UiWorld;

namespace {

// Estimated metrics: a Latin character is 0.55 em, a space 0.32 em, a CJK character 1 em.
constexpr float kSize = 20;
constexpr float kLetter = 0.55f * kSize;

// A line refers to its runs by a first index and a count into the layout's shared run list.
// Joining them gives back the visible line even where a style change split it into several runs.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) text += layout.runs[r].text;
        lines.push_back(text);
    }
    return lines;
}

// The height of 500 leaves ample room for the few lines used here, so only the width decides the
// result.
TextLayout Lay(const std::string& markup, float width, bool wrap = true) {
    TextSettings settings;
    settings.rect = {{0, 0}, {width, 500}};
    settings.fontSize = kSize;
    settings.wrap = wrap;
    return LayOutText(ParseRichText(markup), settings, TextMetrics::Current());
}

TEST(TextLayout, WrapsAtSpacesAndBreaksOverlongWords) {
    // "aaaa bbbb" needs 8 letters and a space: 94.4 px.
    EXPECT_EQ(LineTexts(Lay("aaaa bbbb", 100)), (std::vector<std::string>{"aaaa bbbb"}));
    // The space at the break belongs to neither line, so no trailing blank is expected.
    EXPECT_EQ(LineTexts(Lay("aaaa bbbb", 90)), (std::vector<std::string>{"aaaa", "bbbb"}));
    EXPECT_EQ(LineTexts(Lay("aaaa bbbb", 90, false)), (std::vector<std::string>{"aaaa bbbb"}));
    // The width is exactly five letters, so this also pins down that a line filling the width to
    // the edge still fits.
    EXPECT_EQ(LineTexts(Lay("aaaaaaaaaa", 5 * kLetter)), (std::vector<std::string>{"aaaaa", "aaaaa"}));
    EXPECT_EQ(LineTexts(Lay("a<br>b\nc", 500)), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TextLayout, StyleChangesInsideAWordKeepItWhole) {
    // The width is 56.5 px. At the regular letter width "aa bb" needs 50.4 and would fit, so a
    // break at the end of the bold tag would give "aa bb" and "bb". The whole text needs 72.4, so
    // the unbroken word "bbbb" has to move down.
    EXPECT_EQ(LineTexts(Lay("aa <b>bb</b>bb", 4.5f * kLetter + 7)), (std::vector<std::string>{"aa", "bbbb"}));
}

TEST(TextLayout, ChineseAndJapaneseBreakBetweenCharacters) {
    // Each ideograph is one em wide: three fit in 65 px.
    EXPECT_EQ(LineTexts(Lay("你好世界和平", 65)), (std::vector<std::string>{"你好世", "界和平"}));
    // Two characters take 40 of the 45 px and a third would need 60, which leaves the fifth alone
    // on the last line.
    EXPECT_EQ(LineTexts(Lay("こんにちは", 45)), (std::vector<std::string>{"こん", "にち", "は"}));
}

TEST(TextLayout, AlignmentPlacesLinesInTheRectangle) {
    TextSettings settings;
    // The rectangle has its minimum corner at (-100, -50) and its size is (200, 100), so the right
    // edge is at 100 and the bottom at -50. Two letters of 11 px that end at the right edge start
    // at 78.
    settings.rect = {{-100, -50}, {200, 100}};
    settings.fontSize = kSize;
    settings.alignment = TextAnchor::LowerRight;
    const TextLayout layout = LayOutText(ParseRichText("ab"), settings, TextMetrics::Current());
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].box.max().x, 100);
    EXPECT_FLOAT_EQ(layout.lines[0].box.min.y, -50);
    EXPECT_FLOAT_EQ(layout.runs[0].baseline.x, 100 - 2 * kLetter);
}

TEST(TextLayout, BestFitShrinksUntilTheTextFits) {
    UiWorld world;
    Label* label = UiBuilder::CreateLabel(world.root(), "Price", "123456789012", 40, Color::White());
    // With both anchors at one point the size delta is the label's whole size, here 120 by 40.
    label->gameObject()->transform().rect()->SetAnchor({0.5f, 0.5f}, {0.5f, 0.5f});
    label->gameObject()->transform().rect()->SetSizeDelta({120, 40});
    // With wrapping on, the digits could break onto a second line and fit at a larger size, which
    // would hide the width limit.
    label->SetWrap(false);
    label->SetBestFit(true);
    label->SetMinSize(8);
    label->SetMaxSize(40);

    const TextLayout& layout = label->Layout();
    // Twelve digits at 0.55 em in 120 px: the largest whole size is 18.
    EXPECT_FLOAT_EQ(layout.fontSize, 18);
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(layout.extent.x, 120);

    label->SetText("1");
    // Here the height is the limit: 34 * 1.17 = 39.78, while 35 would need 40.95.
    EXPECT_FLOAT_EQ(label->Layout().fontSize, 34) << "short text grows until a line (1.17 em) fills the 40 px";
}

TEST(TextLayout, TruncateDropsLinesBelowTheRectangle) {
    TextSettings settings;
    settings.rect = {{0, 0}, {500, 50}};
    settings.fontSize = kSize;  // 23.4 px per line: two lines fit
    settings.overflow = VerticalOverflow::Truncate;
    EXPECT_EQ(LayOutText(ParseRichText("1\n2\n3"), settings, TextMetrics::Current()).lines.size(), 2u);
}

TEST(TextLayout, RunsTakeMarkupColourTimesLabelAlpha) {
    UiWorld world;
    Label* label = UiBuilder::CreateLabel(world.root(), "L", "<color=#FF0000>red</color> plain", 20, Color{0, 0, 1, 0.5f});
    const TextLayout& layout = label->Layout();
    ASSERT_EQ(layout.runs.size(), 2u);
    // The markup replaces the label's blue but not its transparency: alpha 1 from the tag times
    // 0.5 from the label gives 0.5.
    EXPECT_EQ(layout.runs[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(layout.runs[1].color, (Color{0, 0, 1, 0.5f}));

    label->SetColor(Color::White());
    EXPECT_EQ(label->Layout().runs[1].color, Color::White()) << "a new colour reaches the cached runs";
    label->SetRichText(false);
    // With rich text off the tags are ordinary characters, so the first run holds the entire
    // string.
    EXPECT_EQ(label->Layout().runs[0].text, "<color=#FF0000>red</color> plain");
}

TEST(TextLayout, RichLabelFindsTheLinkUnderAPoint) {
    UiWorld world;
    RichLabel* label = UiBuilder::CreateRichLabel(world.root(), "Links",
                                                  "Help: <link=\"https://help.example/reset\">reset</link> or <link=\"id2\">more</link>", 20,
                                                  Color::Black());
    world.RunFrames(1);
    const TextLayout& layout = label->Layout();
    // Run boxes are in the label's local space, while the link search takes a screen point. The
    // fourth component of 1 in the lambda below makes the matrix apply its translation too.
    const Mat4 toScreen = label->gameObject()->transform().LocalToWorld();
    const auto screenOf = [&](const TextRun& run) { return Vec2(toScreen * Vec4(run.box.center(), 0, 1)); };
    // The runs are "Help: ", "reset", " or " and "more", so the odd indices are the links.
    ASSERT_EQ(layout.runs.size(), 4u);

    EXPECT_EQ(label->FindIntersectingLink(screenOf(layout.runs[1])), "https://help.example/reset");
    EXPECT_EQ(label->FindIntersectingLink(screenOf(layout.runs[3])), "id2");
    // An empty string means that no link lies under the point, both on plain text and away from
    // the label.
    EXPECT_EQ(label->FindIntersectingLink(screenOf(layout.runs[0])), "");
    EXPECT_EQ(label->FindIntersectingLink({5, 5}), "");

    const auto links = label->linkInfo();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].text, "reset");
    EXPECT_EQ(links[1].id, "id2");
}

}  // namespace
