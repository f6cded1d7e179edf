#pragma once
// A text label standing in the 3-D world (or on a canvas, in canvas units).
//
// What a renderer reads: text (with <color>, <b>, <size> tags when richText),
// color, fontSize (the world height of one em), alignment of the lines among
// themselves, and anchor: which point of the text block sits at the object's
// position. It draws one textured quad facing the object's -z side (towards a
// camera looking along +z), placed by the object's LocalToWorld().
//
// With a maxWidth (world units) a line too wide shrinks to fit, down to
// minFontSize; text still too wide there wraps at maxWidth.

#include <string>

#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

enum class TextMeshAlignment { Left, Center, Right };

enum class TextMeshAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextMesh3D : public Behaviour<TextMesh3D> {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 1;
    TextMeshAlignment alignment = TextMeshAlignment::Left;
    TextMeshAnchor anchor = TextMeshAnchor::UpperLeft;
    bool richText = true;
    float maxWidth = 0;  // 0: as wide as the text
    float minFontSize = 0;
};

// The size a label is drawn at and the width its lines wrap at (0: no wrapping),
// in world units, given the width of its text on one line at a font size of 1.
struct TextMeshFit {
    float fontSize = 0;
    float wrapWidth = 0;
};
TextMeshFit FitTextMesh(const TextMesh3D& label, float widthAtUnitSize);

}  // namespace engine
