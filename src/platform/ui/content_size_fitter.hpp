#pragma once
// Sizes its own rectangle to what its content asks (the preferred or
// minimum size of its layout group or label), per axis.

#include "platform/component.hpp"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour<ContentSizeFitter> {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis);
};

}  // namespace engine
