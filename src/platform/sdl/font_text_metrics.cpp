/*
 * Measures text at a whole pixel size and scales the result to the fractional size of the style.
 * Width adds up the runs of the different families and caches the unscaled total, while line
 * height and ascent come from the text face alone. Without that face the estimate answers instead.
 */
#include "platform/sdl/font_text_metrics.hpp"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {
// Enough for every label of a few screens; past it the cache starts over.
constexpr std::size_t kMaxRememberedWidths = 20000;

// The weight letter ends the digits: size 12 with the text "3" gives "12r3", which cannot be
// mistaken for size 123.
std::string WidthKey(std::string_view utf8, int pixelSize, bool bold) {
    std::string key = std::to_string(pixelSize);
    key += bold ? 'b' : 'r';
    key += utf8;
    return key;
}
}  // namespace

// The minimum of 1 keeps the divisions by this size valid.
int FontTextMetrics::PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

float FontTextMetrics::Width(std::string_view utf8, const FontStyle& style) const {
    if (!fonts_->Has(FontFace::Text)) return estimate_.Width(utf8, style);
    const int pixels = PixelSize(style.size);
    // A size of 14.4 is measured at 14 pixels, so a total of 100 is returned as about 102.9.
    const float scale = style.size / static_cast<float>(pixels);
    const std::string key = WidthKey(utf8, pixels, style.bold);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second * scale;
    int total = 0;
    for (const FaceRun& run : fonts_->SplitRuns(utf8)) {
        TTF_Font* font = fonts_->Get(run.face, pixels, style.bold);
        int w = 0, h = 0;
        if (font && TTF_SizeUTF8(font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    if (widths_.size() >= kMaxRememberedWidths) widths_.clear();
    // Stored unscaled, because sizes such as 13.8 and 14.4 share the entry for 14 pixels.
    widths_.emplace(key, static_cast<float>(total));
    return static_cast<float>(total) * scale;
}

float FontTextMetrics::LineHeight(const FontStyle& style) const {
    const int pixels = PixelSize(style.size);
    TTF_Font* font = fonts_->Get(FontFace::Text, pixels, style.bold);
    if (!font) return estimate_.LineHeight(style);
    return static_cast<float>(TTF_FontLineSkip(font)) * style.size / static_cast<float>(pixels);
}

float FontTextMetrics::Ascent(const FontStyle& style) const {
    const int pixels = PixelSize(style.size);
    TTF_Font* font = fonts_->Get(FontFace::Text, pixels, style.bold);
    if (!font) return estimate_.Ascent(style);
    return static_cast<float>(TTF_FontAscent(font)) * style.size / static_cast<float>(pixels);
}

}  // namespace engine::sdl
