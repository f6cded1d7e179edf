/*
 * Checks the installed fonts through the library that picks a family for each character. The tests
 * cover the choice for single characters, the splitting of mixed text into runs, and the widths
 * and heights measured from the fonts. They share one library, which lives between the start and
 * the shutdown of SDL_ttf.
 */
#include "platform/sdl/font_library.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "platform/sdl/font_text_metrics.hpp"
#include "platform/ui/font_awesome_icons.hpp"
#include "platform/ui/utf8.hpp"

namespace {

using engine::sdl::FaceRun;
using engine::sdl::FontFace;
using engine::sdl::FontLibrary;

class FontLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0);
        // The suite takes ownership here and deletes the library itself in TearDownTestSuite; a
        // static smart pointer would live on past TTF_Quit.
        fonts_ = FontLibrary::Locate().release();
    }
    static void TearDownTestSuite() {
        // The fonts have to be closed while SDL_ttf is still running, so the delete comes before
        // TTF_Quit.
        delete fonts_;
        TTF_Quit();
    }
    static inline FontLibrary* fonts_ = nullptr;
};

TEST_F(FontLibraryTest, AllThreeFamiliesAreInstalled) {
    EXPECT_TRUE(fonts_->Has(FontFace::Text));
    EXPECT_TRUE(fonts_->Has(FontFace::Cjk));
    EXPECT_TRUE(fonts_->Has(FontFace::Icons));
}

// Every character of every language in the game's dictionary has a font, so no label shows a missing-glyph box.
TEST_F(FontLibraryTest, EveryCharacterOfTheDictionaryHasAFont) {
    std::ifstream file(std::string(BRUSHWORK_ASSETS_DIR) + "/Localizations/Localization.json");
    ASSERT_TRUE(file) << "the dictionary asset is missing";
    const auto entries = nlohmann::json::parse(file);
    std::set<char32_t> missing;
    int checked = 0;
    for (const auto& entry : entries) {
        for (const auto& [field, value] : entry.items()) {
            // The entry's Key is not checked, nor are values that are not strings; every other
            // field counts as text in some language.
            if (field == "Key" || !value.is_string()) continue;
            const std::string text = value.get<std::string>();
            // The loop has no step of its own: DecodeUtf8At moves i past the character it has
            // read.
            for (std::size_t i = 0; i < text.size();) {
                const char32_t c = engine::DecodeUtf8At(text, i);
                // Spaces and control characters such as line breaks need no glyph.
                if (c <= ' ') continue;
                ++checked;
                if (!fonts_->FindProvider(c)) missing.insert(c);
            }
        }
    }
    // Guards against an empty pass: a dictionary that yielded no text would have no missing
    // characters either.
    EXPECT_GT(checked, 1000);
    // The set is ordered, so the example given is the lowest code point without a font.
    EXPECT_TRUE(missing.empty()) << missing.size() << " characters have no font, e.g. U+" << std::hex
                                 << static_cast<unsigned>(missing.empty() ? 0 : *missing.begin());
}

TEST_F(FontLibraryTest, TheGamesIconsComeFromTheIconFont) {
    for (const char* name : {"paint-brush", "star", "diamond", "money", "gift", "clock-o", "bolt", "cog", "volume-up",
                             "lock", "trophy", "check", "times", "video-camera", "heart", "picture-o"}) {
        const auto glyph = engine::FontAwesomeGlyph(name);
        ASSERT_TRUE(glyph) << name;
        EXPECT_EQ(fonts_->FindProvider(*glyph), FontFace::Icons) << name;
    }
}

TEST_F(FontLibraryTest, TextSplitsIntoRunsOfOneFamily) {
    // A space joins the run before it instead of starting one of its own, which is why the second
    // run keeps its trailing space. The exclamation mark after the icon goes back to the text
    // family, making four runs.
    const std::vector<FaceRun> runs = fonts_->SplitRuns("Hi 你好 \uf005!");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].face, FontFace::Text);
    EXPECT_EQ(runs[0].text, "Hi ");
    EXPECT_EQ(runs[1].face, FontFace::Cjk);
    EXPECT_EQ(runs[1].text, "你好 ");
    EXPECT_EQ(runs[2].face, FontFace::Icons);
    EXPECT_EQ(runs[3].face, FontFace::Text);
    EXPECT_EQ(runs[3].text, "!");
}

TEST_F(FontLibraryTest, CyrillicAndLatinShareTheTextFamily) {
    const auto runs = fonts_->SplitRuns("Лист paper");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].face, FontFace::Text);
}

TEST_F(FontLibraryTest, MetricsMeasureTheRealFonts) {
    // The metrics want a shared pointer, but the suite owns the library; the empty deleter keeps
    // it from being deleted twice.
    const engine::sdl::FontTextMetrics metrics(std::shared_ptr<FontLibrary>(fonts_, [](FontLibrary*) {}));
    const engine::FontStyle style{24, false};
    EXPECT_GT(metrics.Width("WWWW", style), metrics.Width("iiii", style) * 2);
    // A Chinese character is about as wide as the font size, so two at 24 come to roughly 48.
    EXPECT_NEAR(metrics.Width("你好", style), 48, 3);
    // Doubling the size should double the width; the margin of 3 leaves room for rounding to
    // pixels.
    EXPECT_NEAR(metrics.Width("Paint", {48, false}), 2 * metrics.Width("Paint", style), 3);
    EXPECT_GT(metrics.Width("Paint", {24, true}), metrics.Width("Paint", style));
    EXPECT_GT(metrics.LineHeight(style), 24);
    EXPECT_GT(metrics.Ascent(style), 12);
    EXPECT_LT(metrics.Ascent(style), metrics.LineHeight(style));
}

}  // namespace
