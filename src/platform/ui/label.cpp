/*
 * Keeps the text and its style, and lays the text out only when someone asks. Setters record real
 * changes and request a redraw; those that alter the measured size also mark the layout. The const
 * getters fill caches: parsed spans, the drawn layout, and a preferred width and height, the last
 * three each with a key of the settings they came from. The text is not in those keys, so each
 * getter must refresh the spans, which drop the keys, before it compares.
 */
#include "platform/ui/label.hpp"

#include "platform/game_object.hpp"
#include "platform/draw_revision.hpp"
#include "platform/ui/layout_system.hpp"
#include "platform/ui/set_if_changed.hpp"

namespace engine {
namespace {
// Stands in for "no limit" when measuring; text larger than this would meet an edge.
constexpr float kUnbounded = 1e6f;
}

void Label::SizesChanged() {
    DrawRevision::Bump();
    if (RectTransform* rect = RectOf(*this)) LayoutSystem::MarkSizesChanged(*rect);
}

void Label::SetText(std::string value) {
    if (SetIfChanged(text_, std::move(value))) SizesChanged();
}

void Label::SetFontSize(float size) {
    if (SetIfChanged(fontSize_, size)) SizesChanged();
}

void Label::SetBold(bool bold) {
    if (SetIfChanged(bold_, bold)) SizesChanged();
}

void Label::SetWrap(bool wrap) {
    if (SetIfChanged(wrap_, wrap)) SizesChanged();
}

void Label::SetLineSpacing(float spacing) {
    if (SetIfChanged(lineSpacing_, spacing)) SizesChanged();
}

void Label::SetOutline(const Color& color, float width) {
    const bool changed = SetIfChanged(outlineColor_, color);
    // The width is compared first and the colour result is kept in a variable, so a changed colour
    // can't short-circuit the width's update.
    if (SetIfChanged(outlineWidth_, width) || changed) DrawRevision::Bump();
}

void Label::SetRichText(bool richText) {
    if (SetIfChanged(richText_, richText)) SizesChanged();
}

// These shape the drawn text only, never the sizes a layout reads.
void Label::SetAlignment(TextAnchor alignment) {
    if (SetIfChanged(alignment_, alignment)) DrawRevision::Bump();
}

void Label::SetBestFit(bool bestFit) {
    if (SetIfChanged(bestFit_, bestFit)) DrawRevision::Bump();
}

void Label::SetMinSize(float size) {
    if (SetIfChanged(minSize_, size)) DrawRevision::Bump();
}

void Label::SetMaxSize(float size) {
    if (SetIfChanged(maxSize_, size)) DrawRevision::Bump();
}

void Label::SetOverflow(VerticalOverflow overflow) {
    if (SetIfChanged(overflow_, overflow)) DrawRevision::Bump();
}

const std::vector<TextSpan>& Label::Spans() const {
    const bool markup = ParsesMarkup();
    // Compares with the text last parsed, so a call without changes costs no parsing. The markup
    // flag is empty until the first call, which forces it.
    if (!spansMarkup_ || *spansMarkup_ != markup || spansText_ != text_) {
        spans_ = markup ? ParseRichText(text_) : PlainTextSpans(text_);
        spansText_ = text_;
        spansMarkup_ = markup;
        // New spans invalidate every layout made from the old ones.
        layoutKey_.reset();
        widthKey_.reset();
        heightKey_.reset();
    }
    return spans_;
}

TextSettings Label::Settings(const Rect& rect) const {
    TextSettings s;
    s.rect = rect;
    s.fontSize = fontSize_;
    s.bold = bold_;
    s.alignment = alignment_;
    s.wrap = wrap_;
    s.lineSpacing = lineSpacing_;
    s.overflow = overflow_;
    s.bestFit = bestFit_;
    s.minSize = minSize_;
    s.maxSize = maxSize_;
    s.color = color();
    return s;
}

// Colour is left out on purpose, as it moves no glyph. The address of the current metrics is in,
// so switching to another metrics object forces a new layout.
Label::LayoutKey Label::KeyFor(const TextSettings& s) const {
    return {s.rect.min, s.rect.size, s.fontSize, s.minSize, s.maxSize, s.lineSpacing, s.bold, s.wrap, s.bestFit,
            s.alignment, s.overflow, &TextMetrics::Current()};
}

const TextLayout& Label::Layout() const {
    const RectTransform* rect = gameObject() ? gameObject()->transform().rect() : nullptr;
    const TextSettings settings = Settings(rect ? rect->rect() : Rect{});
    // Must come before the key test below: after a text change this call clears layoutKey_,
    // without which the old layout would be returned.
    const auto& spans = Spans();
    const LayoutKey key = KeyFor(settings);
    if (layoutKey_ != key) {
        layout_ = LayOutText(spans, settings, TextMetrics::Current());
        layoutKey_ = key;
        layoutColor_ = color();
    } else if (layoutColor_ != color()) {
        // Only the colour differs, so the runs are recoloured in place and the line breaking is
        // kept.
        ColorRuns(layout_, color());
        layoutColor_ = color();
    }
    return layout_;
}

float Label::preferredWidth() const {
    TextSettings settings = Settings({Vec2(0), Vec2(kUnbounded)});
    // Wrapping and best fit are off, so the result is the text's natural width at the set font
    // size, whatever the current rectangle.
    settings.wrap = false;
    settings.bestFit = false;
    const auto& spans = Spans();
    const LayoutKey key = KeyFor(settings);
    if (widthKey_ != key) {
        preferredWidth_ = LayOutText(spans, settings, TextMetrics::Current()).extent.x;
        widthKey_ = key;
    }
    return preferredWidth_;
}

float Label::preferredHeight() const {
    const RectTransform* rect = gameObject() ? gameObject()->transform().rect() : nullptr;
    // Height depends on where lines wrap, so the current width is kept and only the height is
    // unbounded. A new width changes the key and measures again.
    TextSettings settings = Settings({Vec2(0), Vec2(rect ? rect->rect().size.x : kUnbounded, kUnbounded)});
    settings.bestFit = false;
    settings.overflow = VerticalOverflow::Overflow;
    const auto& spans = Spans();
    const LayoutKey key = KeyFor(settings);
    if (heightKey_ != key) {
        preferredHeight_ = LayOutText(spans, settings, TextMetrics::Current()).extent.y;
        heightKey_ = key;
    }
    return preferredHeight_;
}

}  // namespace engine
