#include "platform/sdl/scene_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/sdl/label_3d_drawing.hpp"
#include "platform/sdl/particle_drawing.hpp"
#include "platform/scene3d/view_volume.hpp"

namespace engine::sdl {
namespace {

// Copies of meshes and textures nobody holds any more are released this often.
constexpr long kFramesBetweenSweeps = 120;

struct PixelBox {
    GLint x, y;
    GLsizei width, height;
};

PixelBox ToPixels(const ViewRect& rect) {
    const GLint x = static_cast<GLint>(std::lround(rect.x));
    const GLint y = static_cast<GLint>(std::lround(rect.y));
    return {x, y, static_cast<GLsizei>(std::max(0L, std::lround(rect.x + rect.width) - x)),
            static_cast<GLsizei>(std::max(0L, std::lround(rect.y + rect.height) - y))};
}

void Clear(const Camera& camera, const PixelBox& box) {
    if (camera.clearFlags == CameraClearFlags::Nothing) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glDepthMask(GL_TRUE);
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

std::optional<SceneRenderer> SceneRenderer::Create() {
    auto meshes = MeshShader::Create();
    auto billboards = BillboardBatch::Create();
    if (!meshes || !billboards) return std::nullopt;
    return SceneRenderer(std::move(*meshes), std::move(*billboards));
}

void SceneRenderer::Render(const SceneContents& scene, PixelSize screen, GLuint screenFramebuffer, TextureAtlas& atlas,
                           TextRasterizer& text) {
    drawCalls_ = 0;
    if (++frames_ % kFramesBetweenSweeps == 0) {
        meshes_.ReleaseUnused();
        textures_.ReleaseUnused();
    }
    const LightSet lights = LightSet::From(scene.lights, Lighting::Current());
    for (const Camera* camera : scene.cameras) {
        if (camera->targetTexture) {
            if (!textures_.BindAsTarget(camera->targetTexture)) continue;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        }
        drawingInto_ = camera->targetTexture.get();
        RenderCamera(*camera, scene, lights, atlas, text);
    }
    drawingInto_ = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glViewport(0, 0, screen.width, screen.height);
}

void SceneRenderer::RenderCamera(const Camera& camera, const SceneContents& scene, const LightSet& lights,
                                 TextureAtlas& atlas, TextRasterizer& text) {
    const PixelBox box = ToPixels(camera.pixelRect());
    if (box.width <= 0 || box.height <= 0) return;
    glViewport(box.x, box.y, box.width, box.height);
    Clear(camera, box);
    DrawMeshes(camera, scene, lights);

    billboards_.Begin(camera.ProjectionMatrix() * camera.ViewMatrix());
    const AtlasSlot& dot = ParticleDot(atlas);
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    for (const ParticleSystem* system : scene.particles) AddParticles(billboards_, *system, dot, right, up);
    for (const TextMesh3D* label : scene.labels) AddLabel3D(billboards_, *label, text);
    billboards_.End();
    drawCalls_ += billboards_.drawCalls();
}

void SceneRenderer::DrawMeshes(const Camera& camera, const SceneContents& scene, const LightSet& lights) {
    meshShader_.Begin(camera, lights);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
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
        if (!InViewVolume(viewProjection, renderer->bounds())) continue;
        const Material* material = renderer->drawnMaterial().get();
        if (material && material->transparent()) {
            transparent.push_back({renderer, material->renderQueue(), glm::length(renderer->bounds().center() - eye)});
        } else {
            DrawMesh(*renderer);
        }
    }
    // Lower queues first; within a queue from back to front.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Blended& a, const Blended& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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
    const GLuint texture = readable ? textures_.Sample(material->mainTexture) : 0;
    meshShader_.Draw(*mesh, renderer.transform().LocalToWorld(), material, texture);
    ++drawCalls_;
}

}  // namespace engine::sdl
