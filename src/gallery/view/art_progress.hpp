#pragma once
// The progress bar under a gallery frame: a bar that fills from the left and
// the completion as "50%" or "33.33%" (rounded to two decimals, halves to
// even). The room is 3-D, so the bar is a scaled block and the label a 3-D text.

#include "platform/component.hpp"

namespace engine {
class GameObject;
class TextMesh3D;
}  // namespace engine

class Art_Progress : public engine::Behaviour<Art_Progress> {
public:
    // Scaled along x by the fill; its pivot sits at the bar's left end.
    engine::Ref<engine::GameObject> _progressValue;
    engine::Ref<engine::TextMesh3D> _progressLabel;

    // The fill, 0..1.
    float Progress() const { return fill_; }
    void SetProgress(float value);

private:
    float fill_ = 0;
};
