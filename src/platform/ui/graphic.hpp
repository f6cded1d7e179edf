#pragma once
// Base of every drawn UI element: a colour and whether it catches the pointer.

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;

    Color GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
