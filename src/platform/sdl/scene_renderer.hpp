#pragma once
// Draws the 3-D world once per camera, lowest depth first, each into its
// rectangle of the screen or into its target texture: opaque meshes, then
// transparent ones from back to front, then particles and 3-D labels.
// Cameras that draw onto the screen share one multisampled surface when
// antialiasing is on, used where their content can reach on the screen; it
// is resolved into the frame, and the rest of their rectangles is cleared
// there. What the view shows is told by Fingerprint, and item by item, each
// with the screen box it can cover, by Items, so a caller keeping the drawn
// view can tell when and where it must be drawn again; Render then draws only
// inside the boxes it is given (every mesh reaching into a box is drawn, for
// the depth test, and the scissor keeps the pixel work inside).

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/billboard_batch.hpp"
#include "platform/sdl/drawn_items.hpp"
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

    // The screen is the framebuffer of this size; it is bound on return. Only the boxes are drawn
    // (cleared to the cameras' colours, black where none draws), the rest of it is kept.
    // Fingerprint and Items come first, in the same frame.
    void Render(const SceneContents& scene, PixelSize screen, GLuint screenFramebuffer, TextureAtlas& atlas,
                TextRasterizer& text, const std::vector<PixelBox>& boxes);
    int drawCalls() const { return drawCalls_; }
    // What the cameras would show now (objects out of every view left out).
    SceneDigest Fingerprint(const SceneContents& scene);
    // The mesh renderers in view, particle systems and 3-D labels, each with its look and the
    // screen box it can cover through the on-screen cameras (empty: none).
    const std::vector<DrawnItem>& Items(const SceneContents& scene);

private:
    SceneRenderer(MeshShader meshes, BillboardBatch billboards, int samples)
        : meshShader_(std::move(meshes)), billboards_(std::move(billboards)), multisample_(samples) {}

    // Draws one box of the screen's view into the bound framebuffer.
    void RenderBox(const SceneContents& scene, const LightSet& lights, PixelSize screen, GLuint screenFramebuffer,
                   TextureAtlas& atlas, TextRasterizer& text, const PixelBox& box);
    // limit (when not empty): the only part of the bound surface drawn; meshes whose box misses it are left out.
    void RenderCamera(const Camera& camera, const SceneContents& scene, const LightSet& lights, TextureAtlas& atlas,
                      TextRasterizer& text, PixelBox limit);
    void DrawMeshes(const Camera& camera, const SceneContents& scene, const LightSet& lights, const PixelBox& limit);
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
    std::vector<const MeshRenderer*> shown_;
    std::vector<std::uint64_t> looks_;  // of shown_, the particle systems and the labels, by Fingerprint
    std::vector<Mat4> viewProjections_;
    std::vector<DrawnItem> items_;
    std::unordered_map<const MeshRenderer*, PixelBox> meshBoxes_;
    PixelBox content_;  // the union of the items' boxes
    const RenderTexture* drawingInto_ = nullptr;
};

}  // namespace engine::sdl
