/*
 * Holds the one set of metrics in use, starting with the estimate, and counts replacements so
 * cached layouts can be told apart from current ones.
 */
#include "platform/ui/text_metrics.hpp"

namespace engine {
namespace {
std::shared_ptr<const TextMetrics>& Installed() {
    static std::shared_ptr<const TextMetrics> metrics = std::make_shared<EstimatedTextMetrics>();
    return metrics;
}
std::uint64_t g_revision = 0;
}  // namespace

const TextMetrics& TextMetrics::Current() { return *Installed(); }

// Frees the old metrics once nobody else shares them, so a reference from Current() should not be
// kept across an install.
void TextMetrics::Install(std::shared_ptr<const TextMetrics> metrics) {
    Installed() = metrics ? std::move(metrics) : std::make_shared<EstimatedTextMetrics>();
    ++g_revision;
}

std::uint64_t TextMetrics::revision() { return g_revision; }

float EstimatedTextMetrics::Width(std::string_view utf8, const FontStyle& style) const {
    float width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the sequence length. At size 20, "a " measures 11 + 6.4 = 17.4.
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Three-byte and longer sequences are mostly CJK, kana, Hangul and icons.
        width += style.size * (length >= 3 ? 1.0f : c == ' ' ? 0.32f : 0.55f) * (style.bold ? 1.07f : 1.0f);
        i += length;
    }
    return width;
}

}  // namespace engine
