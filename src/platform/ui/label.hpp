#pragma once
// A text label. With richText on (the default) it reads the markup of
// rich_text.hpp; with it off the text shows as written. Layout() gives the
// laid-out runs, cached while nothing that shapes them changes.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_layout.hpp"

namespace engine {

class Label : public Behaviour<Label, Graphic> {
public:
    std::string text;
    float fontSize = 24;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Picks the largest whole size from minSize to maxSize at which the text fits the rectangle.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;
    bool richText = true;
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    // An outline around every glyph, outlineWidth pixels wide (0: none); it
    // fades with the text's own alpha.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;

    void SetText(std::string value) { text = std::move(value); }
    const TextLayout& Layout() const;
    // The width of the text on one line per line break, and its height wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The styled spans of the text (markup read or not, as this label does).
    const std::vector<TextSpan>& Spans() const;

protected:
    virtual bool ParsesMarkup() const { return richText; }

private:
    struct LayoutKey {
        Vec2 rectMin{0}, rectSize{0};
        float fontSize = 0, minSize = 0, maxSize = 0, lineSpacing = 0;
        bool bold = false, wrap = false, bestFit = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        VerticalOverflow overflow = VerticalOverflow::Overflow;
        const TextMetrics* metrics = nullptr;
        bool operator==(const LayoutKey&) const = default;
    };
    TextSettings Settings(const Rect& rect) const;
    LayoutKey KeyFor(const TextSettings& settings) const;

    mutable std::string spansText_;
    mutable std::optional<bool> spansMarkup_;
    mutable std::vector<TextSpan> spans_;
    mutable std::optional<LayoutKey> layoutKey_;
    mutable TextLayout layout_;
    mutable Color layoutColor_;
    mutable std::optional<LayoutKey> widthKey_, heightKey_;
    mutable float preferredWidth_ = 0, preferredHeight_ = 0;
};

}  // namespace engine
