#pragma once
// Text laid out in a label's rectangle: lines of styled runs with their
// places, computed with TextMetrics::Current(). The window backend draws
// exactly these runs; hit tests of links use them too.
//
// Coordinates are the label's local space (canvas pixels, origin at the
// rectangle's pivot, y up). A run is drawn from its baseline point to the
// right; its box is the slot of its line (for hit tests and highlights).

#include <optional>
#include <string>
#include <vector>

#include "platform/math.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text_anchor.hpp"
#include "platform/ui/text_metrics.hpp"

namespace engine {

enum class VerticalOverflow {
    Overflow,  // lines below the rectangle are kept
    Truncate,  // only whole lines that fit the rectangle are kept
};

struct TextRun {
    std::string text;
    Color color;                        // final text colour (before tint and group alpha)
    std::optional<Color> markupColor;   // the colour tag in force, if any
    float size = 0;                     // pixels
    bool bold = false;
    bool italic = false;
    std::string link;
    int linkIndex = -1;
    Vec2 baseline{0};
    float width = 0;
    Rect box;
};

struct TextLine {
    Rect box;            // x from the line's first run, full line height
    float baseline = 0;
    std::size_t firstRun = 0;
    std::size_t runCount = 0;
};

struct TextLayout {
    std::vector<TextRun> runs;
    std::vector<TextLine> lines;
    float fontSize = 0;     // the size used (best fit may pick another than the label's)
    Vec2 extent{0};         // widest line and total height
    bool fits = true;       // the text stays within the rectangle
};

struct TextSettings {
    Rect rect;
    float fontSize = 24;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    Color color;
};

TextLayout LayOutText(const std::vector<TextSpan>& spans, const TextSettings& settings, const TextMetrics& metrics);
// Gives the runs their colours: the markup colour (its alpha times the label's) or the label's colour.
void ColorRuns(TextLayout& layout, const Color& labelColor);

}  // namespace engine
