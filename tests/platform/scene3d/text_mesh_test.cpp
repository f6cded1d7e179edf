/*
 * Runs one label through a table of measured widths to check when a line keeps its size, shrinks
 * or wraps.
 */
#include "platform/scene3d/text_mesh.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TextMeshFit, ALineTooWideShrinksToItsFloorThenWraps) {
    struct Case {
        const char* what;
        // A limit or floor of 0 means none. Width grows with font size: at 12.5 per unit the label
        // is 2.5 wide, so it shrinks to 2 / 12.5 = 0.16; at 40 it would need 0.05, below the floor
        // of 0.1, so it wraps.
        float maxWidth, minFontSize, widthAtUnitSize;
        engine::TextMeshFit fit;
    };
    // A label of font size 0.2.
    const Case cases[] = {
        {"no limit", 0, 0.1f, 50, {0.2f, 0}},
        {"fits", 2, 0.1f, 10, {0.2f, 0}},
        {"shrinks", 2, 0.1f, 12.5f, {0.16f, 0}},
        {"shrinks to the floor exactly", 2, 0.1f, 20, {0.1f, 0}},
        {"wraps at the floor", 2, 0.1f, 40, {0.1f, 2}},
        {"no floor: wraps at its size", 2, 0, 40, {0.2f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TextMesh3D label;
        label.fontSize = 0.2f;
        label.maxWidth = c.maxWidth;
        label.minFontSize = c.minFontSize;
        const engine::TextMeshFit fit = engine::FitTextMesh(label, c.widthAtUnitSize);
        EXPECT_FLOAT_EQ(fit.fontSize, c.fit.fontSize);
        EXPECT_FLOAT_EQ(fit.wrapWidth, c.fit.wrapWidth);
    }
}

}  // namespace
