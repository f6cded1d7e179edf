/*
 * Turns a gathered scene into GL draw calls. Render measures which part of the screen needs
 * multisampling, clears the on-screen cameras' rectangles in the frame, runs RenderCamera for each
 * camera in list order and finally resolves the multisampled surface. Within one camera, meshes go
 * through DrawMeshes and DrawMesh, while particles and labels share one billboard batch.
 * drawingInto_ carries the current target texture from Render down to DrawMesh, and drawCalls_
 * starts from zero on each Render.
 */
#include "platform/sdl/scene_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/particle_drawing.hpp"
#include "platform/sdl/screen_extent.hpp"
#include "platform/scene3d/view_volume.hpp"

namespace engine::sdl {
namespace {

// Copies of meshes and textures nobody holds any more are released this often.
constexpr long kFramesBetweenSweeps = 120;

// Rounds the edges and takes the size from them, so rectangles that share an edge neither overlap
// nor leave a gap. With x 0.4 and width 100.2 the right edge 100.6 rounds to 101, which is also
// where a neighbour starting at 100.6 begins. A negative size becomes 0.
PixelBox ToPixels(const ViewRect& rect) {
    const GLint x = static_cast<GLint>(std::lround(rect.x));
    const GLint y = static_cast<GLint>(std::lround(rect.y));
    return {x, y, static_cast<GLsizei>(std::max(0L, std::lround(rect.x + rect.width) - x)),
            static_cast<GLsizei>(std::max(0L, std::lround(rect.y + rect.height) - y))};
}

void Clear(const Camera& camera, const PixelBox& box) {
    if (camera.clearFlags == CameraClearFlags::Nothing) return;
    // glClear ignores the viewport, so only the scissor keeps it inside this camera's rectangle.
    // It does obey the depth mask, which therefore has to be on.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glDepthMask(GL_TRUE);
    // Depth is cleared for every flag but Nothing, colour only for SolidColor; otherwise the
    // picture of the cameras before stays underneath.
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

std::optional<SceneRenderer> SceneRenderer::Create(int samples) {
    auto meshes = MeshShader::Create();
    auto billboards = BillboardBatch::Create();
    if (!meshes || !billboards) return std::nullopt;
    return SceneRenderer(std::move(*meshes), std::move(*billboards), samples);
}

namespace {

// A surface dissolved all the way shows nothing: it is neither drawn nor counted in the content.
bool Invisible(const MeshRenderer& renderer) {
    const Material* material = renderer.drawnMaterial().get();
    return material && material->shader == ShaderKind::Dissolve && material->GetFloat("_DissolveAmount", 0) >= 1;
}

// An empty box is left out instead of merged: its corner at 0, 0 would stretch a 10 by 10 box at
// 50, 50 to 60 by 60 from the origin.
PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const GLint left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const GLint right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

PixelBox SceneRenderer::ContentArea(const SceneContents& scene) {
    PixelBox area;
    for (const Camera* camera : scene.cameras) {
        const PixelBox box = ToPixels(camera->pixelRect());
        // Cameras with a target texture never touch the screen's surface, so their content does
        // not enlarge the area.
        if (camera->targetTexture || box.empty()) continue;
        ScreenExtent extent(*camera, box);
        for (const MeshRenderer* renderer : scene.meshes) {
            if (Invisible(*renderer)) continue;
            if (const GpuMesh* mesh = meshes_.Get(renderer->mesh)) {
                extent.AddBox(renderer->transform().LocalToWorld(), mesh->boundsMin, mesh->boundsMin + mesh->boundsSize);
            }
        }
        for (const ParticleSystem* system : scene.particles) {
            for (const ParticleView& particle : system->particles()) extent.AddPoint(particle.position, particle.size);
        }
        for (const TextMesh3D* label : scene.labels) {
            if (const auto bounds = labels_.LocalBounds(*label)) {
                extent.AddBox(label->transform().LocalToWorld(), bounds->min, bounds->max);
            }
        }
        area = Union(area, extent.Covered());
    }
    return area;
}

void SceneRenderer::Render(const SceneContents& scene, PixelSize screen, GLuint screenFramebuffer, TextureAtlas& atlas,
                           TextRasterizer& text) {
    drawCalls_ = 0;
    // Counted before the test, so the first sweep comes on the 120th call.
    if (++frames_ % kFramesBetweenSweeps == 0) {
        meshes_.ReleaseUnused();
        textures_.ReleaseUnused();
        labels_.ReleaseUnused();
    }
    const LightSet lights = LightSet::From(scene.lights, Lighting::Current());
    // An empty area, from no samples or no content, makes everything below draw straight into the
    // frame.
    const PixelBox area = multisample_.samples() > 0 ? ContentArea(scene) : PixelBox{};
    if (!area.empty()) {
        // Outside the content the screen shows the cameras' clear colours.
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        for (const Camera* camera : scene.cameras) {
            // Must happen before the resolve, which would otherwise be overwritten. RenderCamera
            // clears again in whichever surface it draws to.
            if (!camera->targetTexture) Clear(*camera, ToPixels(camera->pixelRect()));
        }
    }
    const bool multisampled = !area.empty() && multisample_.Begin({area.width, area.height});
    // Drawn straight into the frame, the screen's corner is the origin.
    const PixelBox screenOrigin = multisampled ? area : PixelBox{};
    for (const Camera* camera : scene.cameras) {
        if (camera->targetTexture) {
            // A target that cannot be bound costs only this camera; the others still draw.
            if (!textures_.BindAsTarget(camera->targetTexture)) continue;
        } else {
            // Bound anew for each camera, because one before it may have left its texture's
            // framebuffer bound.
            multisampled ? multisample_.Bind() : glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        }
        drawingInto_ = camera->targetTexture.get();
        RenderCamera(*camera, scene, lights, atlas, text, camera->targetTexture ? PixelBox{} : screenOrigin);
    }
    drawingInto_ = nullptr;
    if (multisampled) multisample_.ResolveInto(screenFramebuffer, area.x, area.y);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glViewport(0, 0, screen.width, screen.height);
}

void SceneRenderer::RenderCamera(const Camera& camera, const SceneContents& scene, const LightSet& lights,
                                 TextureAtlas& atlas, TextRasterizer& text, PixelBox origin) {
    PixelBox box = ToPixels(camera.pixelRect());
    if (box.width <= 0 || box.height <= 0) return;
    // Moves the box from screen pixels to surface pixels. With the area's corner at 100, 50, a
    // camera box at 0, 0 gets a viewport at -100, -50: the projection keeps its scale and the
    // content lands inside the smaller surface.
    box.x -= origin.x;
    box.y -= origin.y;
    glViewport(box.x, box.y, box.width, box.height);
    Clear(camera, box);
    DrawMeshes(camera, scene, lights);

    billboards_.Begin(camera.ProjectionMatrix() * camera.ViewMatrix());
    const AtlasSlot& dot = ParticleDot(atlas);
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    for (const ParticleSystem* system : scene.particles) AddParticles(billboards_, *system, dot, right, up);
    for (const TextMesh3D* label : scene.labels) labels_.Add(billboards_, *label, text);
    billboards_.End();
    drawCalls_ += billboards_.drawCalls();
}

void SceneRenderer::DrawMeshes(const Camera& camera, const SceneContents& scene, const LightSet& lights) {
    meshShader_.Begin(camera, lights);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, whatever its winding.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    struct Blended {
        const MeshRenderer* renderer;
        int queue;
        float distance;
    };
    std::vector<Blended> transparent;
    const Vec3 eye = camera.transform().position();
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (const MeshRenderer* renderer : scene.meshes) {
        // Off this camera's view (a room elsewhere in the world): no draw call.
        if (Invisible(*renderer) || !InViewVolume(viewProjection, renderer->bounds())) continue;
        const Material* material = renderer->drawnMaterial().get();
        if (material && material->transparent()) {
            // The distance runs to the centre of the bounds, so whole meshes are ordered, not
            // their triangles.
            transparent.push_back({renderer, material->renderQueue(), glm::length(renderer->bounds().center() - eye)});
        } else {
            DrawMesh(*renderer);
        }
    }
    // Lower queues first; within a queue from back to front.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Blended& a, const Blended& b) {
        // For example, queue 3000 at distances 2 and 9 and queue 3100 at 20 draw as 9, 2, 20.
        // Equal entries keep the scene's order.
        return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones in front, but without depth writes they
    // do not hide each other.
    glDepthMask(GL_FALSE);
    for (const Blended& blended : transparent) DrawMesh(*blended.renderer);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::DrawMesh(const MeshRenderer& renderer) {
    const GpuMesh* mesh = meshes_.Get(renderer.mesh);
    if (!mesh) return;
    const Material* material = renderer.drawnMaterial().get();
    // A texture cannot be read while it is being drawn into: the surface then shows without it.
    const bool readable = material && material->mainTexture && material->mainTexture.get() != drawingInto_;
    // 0 stands for no texture.
    const GLuint texture = readable ? textures_.Sample(material->mainTexture) : 0;
    meshShader_.Draw(*mesh, renderer.transform().LocalToWorld(), material, texture);
    ++drawCalls_;
}

}  // namespace engine::sdl
