#include "platform/ui/label.hpp"

#include "platform/game_object.hpp"

namespace engine {
namespace {
constexpr float kUnbounded = 1e6f;
}

const std::vector<TextSpan>& Label::Spans() const {
    const bool markup = ParsesMarkup();
    if (!spansMarkup_ || *spansMarkup_ != markup || spansText_ != text) {
        spans_ = markup ? ParseRichText(text) : PlainTextSpans(text);
        spansText_ = text;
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
    s.fontSize = fontSize;
    s.bold = bold;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.overflow = overflow;
    s.bestFit = bestFit;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.color = color;
    return s;
}

Label::LayoutKey Label::KeyFor(const TextSettings& s) const {
    return {s.rect.min, s.rect.size, s.fontSize, s.minSize, s.maxSize, s.lineSpacing, s.bold, s.wrap, s.bestFit,
            s.alignment, s.overflow, &TextMetrics::Current()};
}

const TextLayout& Label::Layout() const {
    const RectTransform* rect = gameObject() ? gameObject()->transform().rect() : nullptr;
    const TextSettings settings = Settings(rect ? rect->rect() : Rect{});
    const auto& spans = Spans();
    const LayoutKey key = KeyFor(settings);
    if (layoutKey_ != key) {
        layout_ = LayOutText(spans, settings, TextMetrics::Current());
        layoutKey_ = key;
        layoutColor_ = color;
    } else if (layoutColor_ != color) {
        ColorRuns(layout_, color);
        layoutColor_ = color;
    }
    return layout_;
}

float Label::preferredWidth() const {
    TextSettings settings = Settings({Vec2(0), Vec2(kUnbounded)});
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
