#pragma once
// The real widths of text, from the fonts that draw it (with the fallback
// between families), so layouts match what the renderer shows. Widths are
// remembered: an unchanged label measures nothing twice.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/font_library.hpp"
#include "platform/ui/text_metrics.hpp"

namespace engine::sdl {

class FontTextMetrics final : public TextMetrics {
public:
    explicit FontTextMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}

    float Width(std::string_view utf8, const FontStyle& style) const override;
    float LineHeight(const FontStyle& style) const override;
    float Ascent(const FontStyle& style) const override;

    // The whole pixel size fonts are opened at for a style (sizes are fractional after best fit).
    static int PixelSize(float size);

private:
    std::shared_ptr<FontLibrary> fonts_;
    EstimatedTextMetrics estimate_;
    mutable std::unordered_map<std::string, float> widths_;
};

}  // namespace engine::sdl
