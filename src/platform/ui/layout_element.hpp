#pragma once
// Overrides the sizes a layout group reads from an object (values below 0
// are not set), or keeps the object out of its parent's layout.

#include "platform/component.hpp"

namespace engine {

class LayoutElement : public Behaviour<LayoutElement> {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine
