#pragma once
// Moves its element down by a fixed height, once at start, to clear a display cut-out.

#include "platform/component.hpp"

class AndroidNotch : public engine::Behaviour<AndroidNotch> {
public:
    // World units; negative moves the element up.
    float _height = 0;

    void Start() override;
};
