#pragma once
// Draws the 3-D world once per camera, lowest depth first, each into its
// rectangle of the screen or into its target texture: opaque meshes, then
// transparent ones from back to front, then particles and 3-D labels.
// Cameras that draw onto the screen share one multisampled surface covering
// what their content can reach on the screen when antialiasing is on; it is
// resolved into the frame, and the rest of their rectangles is cleared there.
// What the view shows is told by Fingerprint, and where it shows by
// coveredArea(), so a caller keeping the drawn view can tell when and where
// it must be drawn again.

#include <optional>

#include "platform/sdl/billboard_batch.hpp"
#include "platform/sdl/gpu_mesh_cache.hpp"
#include "platform/sdl/label_3d_drawing.hpp"
#include "platform/sdl/mesh_shader.hpp"
#include "platform/sdl/multisample_target.hpp"
#include "platform/sdl/pixel_box.hpp"
#include "platform/sdl/render_texture_cache.hpp"
#include "platform/sdl/scene_fingerprint.hpp"
#include "platform/sdl/scene_contents.hpp"
#include "platform/sdl/text_rasterizer.hpp"

namespace engine::sdl {

class SceneRenderer {
public:
    // samples: per pixel for the screen's 3-D view (0 or 1: none).
    static std::optional<SceneRenderer> Create(int samples);

    // The screen is the framebuffer bound on entry, of this size; it is bound again on return.
    void Render(const SceneContents& scene, PixelSize screen, GLuint screenFramebuffer, TextureAtlas& atlas,
                TextRasterizer& text);
    int drawCalls() const { return drawCalls_; }
    // What the cameras would show now (objects out of every view left out).
    SceneDigest Fingerprint(const SceneContents& scene);
    // The screen area the on-screen cameras' content covered in the last Render.
    const PixelBox& coveredArea() const { return covered_; }

private:
    SceneRenderer(MeshShader meshes, BillboardBatch billboards, int samples)
        : meshShader_(std::move(meshes)), billboards_(std::move(billboards)), multisample_(samples) {}

    // The screen area the on-screen cameras' content can cover.
    PixelBox ContentArea(const SceneContents& scene);
    // origin: the screen pixel at the bound surface's corner; limit (when not
    // empty): the part of the bound surface in use, the only part drawn.
    void RenderCamera(const Camera& camera, const SceneContents& scene, const LightSet& lights, TextureAtlas& atlas,
                      TextRasterizer& text, PixelBox origin, PixelBox limit);
    void DrawMeshes(const Camera& camera, const SceneContents& scene, const LightSet& lights);
    void DrawMesh(const MeshRenderer& renderer);
    // Its mesh's bounds in the world, from the uploaded copy.
    Bounds WorldBounds(const MeshRenderer& renderer);
    // Whether the mesh is drawn through the camera with this view and projection.
    bool Shows(const Mat4& viewProjection, const MeshRenderer& renderer);

    MeshShader meshShader_;
    BillboardBatch billboards_;
    GpuMeshCache meshes_;
    RenderTextureCache textures_;
    Label3DDrawer labels_;
    MultisampleTarget multisample_;
    int drawCalls_ = 0;
    long frames_ = 0;
    PixelBox covered_;
    std::vector<const MeshRenderer*> shown_;
    const RenderTexture* drawingInto_ = nullptr;
};

}  // namespace engine::sdl
