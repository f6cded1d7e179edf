#pragma once
// The label markup the game writes, turned into styled spans.
//
// Understood (tag names in any case):
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=#RGBA> <color=red> … </color>
//   <size=N> (pixels) or <size=N%> (of the enclosing size) … </size>
//   <b> … </b>, <i> … </i>, <br> (also <br/>), "\n"
//   <link="id"> … </link> (also <link=id> and <link='id'>)
// Tolerance, so no text the game builds can break a label:
//   - a colour tag with a value that is not a colour (such as "#fffff") is
//     consumed and keeps the colour in force; its </color> closes it as usual;
//   - a closing tag with nothing open is dropped;
//   - any other tag-shaped text (<u>, <sprite=3>, <noparse>) is dropped;
//   - a '<' that does not start a tag shape ("a < b", "<3", "< b>") stays text.
// A tag shape is '<', an optional '/', a letter, letters/digits/'-', then
// optionally '=' and a value without '<' or '>', then an optional '/' and '>'.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.hpp"

namespace engine {

struct TextSpan {
    std::string text;             // UTF-8; "\n" breaks the line
    std::optional<Color> color;   // none: the label's colour
    float size = 0;               // pixels; 0: the label's size scaled by sizeFactor
    float sizeFactor = 1;
    bool bold = false;
    bool italic = false;
    std::string link;             // the link id, empty outside links
    int linkIndex = -1;           // which <link> tag, counting from 0, so equal ids stay apart

    float ResolvedSize(float labelSize) const { return size > 0 ? size : labelSize * sizeFactor; }
};

std::vector<TextSpan> ParseRichText(std::string_view markup);
// The text as it is, markup shown literally (labels with rich text off).
std::vector<TextSpan> PlainTextSpans(std::string_view text);
// The visible characters of marked-up text.
std::string StripRichText(std::string_view markup);

}  // namespace engine
