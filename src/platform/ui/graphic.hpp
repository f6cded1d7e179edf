#pragma once
// Base of every drawn UI element: a colour and whether it catches the pointer.

#include "platform/component.hpp"
#include "platform/draw_revision.hpp"
#include "platform/math.hpp"

namespace engine {

class Graphic : public Component {
public:
    bool raycastTarget = true;

    const Color& color() const { return color_; }
    void SetColor(const Color& c) {
        if (color_ == c) return;
        color_ = c;
        DrawRevision::Bump();
    }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

private:
    Color color_{};
};

}  // namespace engine
