#pragma once
// How wide text is. The window backend installs the real font metrics;
// headless runs use an estimate so layouts and hit tests still work.

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

struct FontStyle {
    float size = 24;  // pixels per em on the reference canvas
    bool bold = false;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Advance width of a run of UTF-8 text in canvas pixels.
    virtual float Width(std::string_view utf8, const FontStyle& style) const = 0;
    // Distance between baselines.
    virtual float LineHeight(const FontStyle& style) const = 0;
    virtual float Ascent(const FontStyle& style) const = 0;

    static const TextMetrics& Current();
    // Installs the metrics every label uses from now on (null restores the estimate).
    static void Install(std::shared_ptr<const TextMetrics> metrics);
    // Counts installs, so layouts know when every text size may have changed.
    static std::uint64_t revision();
};

// Roughly DejaVu Sans: half an em per Latin character, a whole em per CJK character.
class EstimatedTextMetrics final : public TextMetrics {
public:
    float Width(std::string_view utf8, const FontStyle& style) const override;
    float LineHeight(const FontStyle& style) const override { return style.size * 1.17f; }
    float Ascent(const FontStyle& style) const override { return style.size * 0.93f; }
};

}  // namespace engine
