/*
 * Keeps one process-wide sample count, rounded down when set: 6 becomes 4, while 1 and negatives
 * become 0.
 */
#include "platform/quality_settings.hpp"

namespace engine::QualitySettings {
namespace {

int& Samples() {
    static int samples = 0;
    return samples;
}

}  // namespace

int antiAliasing() { return Samples(); }

void SetAntiAliasing(int samples) { Samples() = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0; }

}  // namespace engine::QualitySettings
