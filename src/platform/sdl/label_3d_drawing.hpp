#pragma once
// 3-D labels: the text is laid out like a UI label at a fixed raster size,
// then placed in the object's x-y plane (reading along +x, up along +y), one
// em high per fontSize world units, with the anchor point at the object.

#include "platform/scene3d/text_mesh.hpp"
#include "platform/sdl/billboard_batch.hpp"
#include "platform/sdl/text_rasterizer.hpp"

namespace engine::sdl {

void AddLabel3D(BillboardBatch& batch, const TextMesh3D& label, TextRasterizer& rasterizer);

}  // namespace engine::sdl
