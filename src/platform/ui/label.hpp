#pragma once
// A text label. With richText on (the default) it reads the markup of
// rich_text.hpp; with it off the text shows as written. Layout() gives the
// laid-out runs, cached while nothing that shapes them changes. Setters of
// what sizes the text tell the label's layout (see layout_system.hpp).

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_layout.hpp"

namespace engine {

class Label : public Behaviour<Label, Graphic> {
public:
    void OnEnable() override { SizesChanged(); }
    void OnDisable() override { SizesChanged(); }

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    // Picks the largest whole size from minSize to maxSize at which the text fits the rectangle.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool bestFit);
    float minSize() const { return minSize_; }
    void SetMinSize(float size);
    float maxSize() const { return maxSize_; }
    void SetMaxSize(float size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool richText() const { return richText_; }
    void SetRichText(bool richText);
    VerticalOverflow overflow() const { return overflow_; }
    void SetOverflow(VerticalOverflow overflow);
    // An outline around every glyph, outlineWidth pixels wide (0: none); it
    // fades with the text's own alpha.
    const Color& outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutline(const Color& color, float width);

    const TextLayout& Layout() const;
    // The width of the text on one line per line break, and its height wrapped at the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // The styled spans of the text (markup read or not, as this label does).
    const std::vector<TextSpan>& Spans() const;

protected:
    virtual bool ParsesMarkup() const { return richText_; }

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
    // What the label asks of a layout may have changed.
    void SizesChanged();

    std::string text_;
    float fontSize_ = 24;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool bestFit_ = false;
    float minSize_ = 10;
    float maxSize_ = 40;
    float lineSpacing_ = 1;
    bool richText_ = true;
    VerticalOverflow overflow_ = VerticalOverflow::Overflow;
    Color outlineColor_{0, 0, 0, 0};
    float outlineWidth_ = 0;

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
