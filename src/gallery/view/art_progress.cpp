#include "gallery/view/art_progress.hpp"

#include <algorithm>
#include <cmath>

#include "core/formatting/percent_format.hpp"
#include "platform/game_object.hpp"
#include "platform/scene3d/text_mesh.hpp"

namespace {

// Two decimals with ties to even, as the default rounding of the runtime does.
float RoundTwoDecimalsToEven(float value) {
    const double scaled = static_cast<double>(value) * 100.0;
    const double whole = std::nearbyint(scaled);  // the default mode rounds ties to even
    return static_cast<float>(whole / 100.0);
}

}  // namespace

void Art_Progress::SetProgress(float value) {
    fill_ = value;
    if (_progressLabel) _progressLabel->text = core::FormatShortest2(RoundTwoDecimalsToEven(value * 100.0f)) + "%";
    if (_progressValue) {
        engine::Transform& bar = _progressValue->transform();
        const engine::Vec3 scale = bar.localScale();
        bar.SetLocalScale({std::clamp(value, 0.0f, 1.0f), scale.y, scale.z});
    }
}
