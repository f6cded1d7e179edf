#pragma once
// 3-D labels: the text is laid out like a UI label at a fixed raster size,
// then placed in the object's x-y plane (reading along +x, up along +y), one
// em high per fontSize world units, with the anchor point at the object.
// A label's layout is kept until its text, colour, alignment or sizes change.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene3d/bounds.hpp"
#include "platform/scene3d/text_mesh.hpp"
#include "platform/sdl/billboard_batch.hpp"
#include "platform/sdl/text_quads.hpp"
#include "platform/sdl/text_rasterizer.hpp"
#include "platform/ui/text_layout.hpp"

namespace engine::sdl {

class Label3DDrawer {
public:
    void Add(BillboardBatch& batch, const TextMesh3D& label, TextRasterizer& rasterizer);
    // The box the label's glyphs can cover in its object's space (flat in z); nothing for an empty label.
    std::optional<Bounds> LocalBounds(const TextMesh3D& label);
    // Forgets the labels not drawn since the last call.
    void ReleaseUnused();

private:
    // A label's layout and the settings it was made with.
    struct Laid {
        std::string text;
        bool richText = false;
        TextMeshAlignment alignment = TextMeshAlignment::Left;
        Color color;
        float fontSize = 0, maxWidth = 0, minFontSize = 0;
        TextLayout layout;
        Vec2 blockMin{0}, blockMax{0};  // the text block in layout units
        float worldPerUnit = 0;
        bool used = false;
    };

    const Laid& LayoutOf(const TextMesh3D& label);
    static Vec2 AnchorPoint(const TextMesh3D& label, const Laid& laid);

    std::unordered_map<const TextMesh3D*, Laid> laid_;
    std::vector<GlyphQuad> quads_;
};

}  // namespace engine::sdl
