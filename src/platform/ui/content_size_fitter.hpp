#pragma once
// Sizes its own rectangle to what its content asks (the preferred or
// minimum size of its layout group or label), per axis.

#include "platform/component.hpp"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour<ContentSizeFitter> {
public:
    void OnEnable() override { SettingsChanged(); }
    void OnDisable() override { SettingsChanged(); }

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit);

    void SetLayout(int axis);

private:
    void SettingsChanged();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
