/*
 * Checks the conversion of web addresses in plain text into link markup, and the component that
 * opens such links on a click. The converter is compared with a regular expression run on the same
 * texts, and very long input is checked against a result written out by hand. The click test lays
 * out a real label, finds where its link is drawn and clicks on and beside it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "harness/test_world.hpp"
#include "kit/consent/link_converter.hpp"
#include "kit/consent/open_hyperlinks.hpp"
#include "platform/ui/ui_builder.hpp"

using Brindlewerk::GDPR::ConvertLinks;
using Brindlewerk::GDPR::OpenHyperlinks;

namespace {

// The pattern the converter is written after, run by a backtracking engine.
std::string ConvertByRegex(const std::string& text) {
    static const std::regex pattern(R"(((http://|https://|www\.)([A-Z0-9.-:]{1,})\.[0-9A-Z?;~&#=\-_\./]{2,}))",
                                    std::regex::icase | std::regex::ECMAScript);
    return std::regex_replace(text, pattern, "<link=\"$1\">$1</link>");
}

TEST(LinkConverter, ConvertsAddressesAsThePatternFindsThem) {
    const std::vector<std::string> texts = {
        "See https://example.com/help?x=1&y=2#top now.",
        "Two: www.example.org and www.example.org again",
        "HTTP://EXAMPLE.COM/A and HtTpS://a.b",
        "no link: http://localhost or www.x. or https://a.b or www.ab",
        "ports http://host:8080.example/p and a trailing dot www.example.com.",
        "http://a.b.c.d.e",
        "www.www.www.example.com/path/../x",
        "wwww.example.com http:/example.com https//x.org",
        "edge www..co http://.ab http://a.:b http://a.-_",
        "ünïcödé http://mañana.example/ñ www.例子.com",
        "",
        "http://",
        "www.a.bc:www.d.ef",
    };
    for (const std::string& text : texts) EXPECT_EQ(ConvertLinks(text), ConvertByRegex(text)) << text;
}

// Replacing every occurrence of each found address would wrap a repeated one twice; each match
// must be wrapped in its own place.
TEST(LinkConverter, AnAddressTwiceBecomesTwoSeparateLinks) {
    EXPECT_EQ(ConvertLinks("Go to www.example.com, yes www.example.com!"),
              "Go to <link=\"www.example.com\">www.example.com</link>, yes "
              "<link=\"www.example.com\">www.example.com</link>!");
}

TEST(LinkConverter, LongRunsAreHandledWithoutDeepRecursion) {
    // The expected text is built by hand because a backtracking regex may recurse once per
    // character and exhaust the stack at this length.
    const std::string text = "www." + std::string(200000, 'a') + ".com";
    EXPECT_EQ(ConvertLinks(text), "<link=\"" + text + "\">" + text + "</link>");
}

TEST(OpenHyperlinks, ClicksOpenOnlyTheLinkUnderThePointer) {
    testing_support::TestWorld world;
    std::vector<std::string> opened;
    // Recording the addresses here keeps the test from opening a browser.
    world.engine().application().urlOpener = [&opened](const std::string& url) { opened.push_back(url); };
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(world.engine(), "Canvas");
    engine::RichLabel* label = engine::UiBuilder::CreateRichLabel(canvas->gameObject(), "Text", "https://example.com/a",
                                                                  40, engine::Color::Black());
    engine::Place(label, {0.5f, 0.5f}, {0, 0}, {500, 200});
    auto* links = label->gameObject()->AddComponent<OpenHyperlinks>();
    world.RunFrames(2);
    EXPECT_EQ(label->text(), "<link=\"https://example.com/a\">https://example.com/a</link>");

    // Takes the box of the first run that belongs to link 0. If there is none, the empty box makes
    // the following assertion stop the test.
    const engine::Rect box = [&] {
        for (const auto& run : label->Layout().runs) {
            if (run.linkIndex == 0) return run.box;
        }
        return engine::Rect{};
    }();
    ASSERT_GT(box.size.x, 0);
    const engine::Vec2 onLink = engine::Vec2(label->transform().LocalToWorld() * engine::Vec4(box.center(), 0, 1));
    // The label is 200 high, so an offset of 90 from its centre aims inside the label but below
    // its single line of text.
    const engine::Vec2 belowText = world.CenterOf(label->gameObject()) - engine::Vec2(0, 90);
    world.Click(belowText);
    EXPECT_TRUE(opened.empty());
    world.Click(onLink);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a"});

    // Text set later is not converted; a link of empty identifier is not opened.
    label->SetText("<link=\"\">nothing</link>");
    world.RunFrames(1);
    EXPECT_FALSE(links->OpenLinkAt(world.CenterOf(label->gameObject())));
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
