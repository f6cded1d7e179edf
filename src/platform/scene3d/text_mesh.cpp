/*
 * Chooses the font size and wrap width of a label, shrinking first and wrapping only when the
 * smallest size is still too wide.
 */
#include "platform/scene3d/text_mesh.hpp"

#include <algorithm>

namespace engine {

TextMeshFit FitTextMesh(const TextMesh3D& label, float widthAtUnitSize) {
    const float width = widthAtUnitSize * label.fontSize;
    if (label.maxWidth <= 0 || width <= label.maxWidth) return {label.fontSize, 0};
    // Without a positive minFontSize the text does not shrink and wraps at full size; a minimum
    // above fontSize is cut down to it.
    const float floor = std::min(label.minFontSize > 0 ? label.minFontSize : label.fontSize, label.fontSize);
    // Width grows in proportion to font size: size 2 with width 10 and a maxWidth of 5 gives size
    // 1.
    const float fitted = label.fontSize * label.maxWidth / width;
    if (fitted >= floor) return {fitted, 0};
    return {floor, label.maxWidth};
}

}  // namespace engine
