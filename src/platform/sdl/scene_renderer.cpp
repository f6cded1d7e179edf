#include "platform/sdl/scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/sdl/dirty_region.hpp"
#include "platform/sdl/particle_drawing.hpp"
#include "platform/sdl/screen_extent.hpp"
#include "platform/scene3d/view_volume.hpp"

namespace engine::sdl {
namespace {

// Copies of meshes and textures nobody holds any more are released this often.
constexpr long kFramesBetweenSweeps = 120;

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

}  // namespace

Bounds SceneRenderer::WorldBounds(const MeshRenderer& renderer) {
    const GpuMesh* mesh = meshes_.Get(renderer.mesh);
    if (!mesh) return renderer.bounds();
    return Bounds::Transformed(renderer.transform().LocalToWorld(), mesh->boundsMin, mesh->boundsMin + mesh->boundsSize);
}

bool SceneRenderer::Shows(const Mat4& viewProjection, const MeshRenderer& renderer) {
    return meshes_.Get(renderer.mesh) && InViewVolume(viewProjection, WorldBounds(renderer));
}

SceneDigest SceneRenderer::Fingerprint(const SceneContents& scene) {
    shown_.clear();
    for (const MeshRenderer* renderer : scene.meshes) {
        const auto seen = [&](const Camera* camera) {
            return Shows(camera->ProjectionMatrix() * camera->ViewMatrix(), *renderer);
        };
        if (std::any_of(scene.cameras.begin(), scene.cameras.end(), seen)) shown_.push_back(renderer);
    }
    return SceneFingerprint(scene, shown_);
}

// Each object on its own, clipped to the camera's rectangle and left out
// when out of its view: one far off the screen must not stretch the area.
PixelBox SceneRenderer::ContentArea(const SceneContents& scene) {
    PixelBox area;
    for (const Camera* camera : scene.cameras) {
        const PixelBox box = ToPixels(camera->pixelRect());
        if (camera->targetTexture || box.empty()) continue;
        const Mat4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
        const auto add = [&](const Mat4& toWorld, const Vec3& min, const Vec3& max) {
            if (!InViewVolume(viewProjection, Bounds::Transformed(toWorld, min, max))) return;
            ScreenExtent extent(*camera, box);
            extent.AddBox(toWorld, min, max);
            area = Union(area, extent.Covered());
        };
        for (const MeshRenderer* renderer : scene.meshes) {
            if (Invisible(*renderer)) continue;
            if (const GpuMesh* mesh = meshes_.Get(renderer->mesh)) {
                add(renderer->transform().LocalToWorld(), mesh->boundsMin, mesh->boundsMin + mesh->boundsSize);
            }
        }
        for (const ParticleSystem* system : scene.particles) {
            const std::vector<ParticleView> particles = system->particles();
            if (particles.empty()) continue;
            Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (const ParticleView& particle : particles) {
                low = glm::min(low, particle.position - Vec3(particle.size));
                high = glm::max(high, particle.position + Vec3(particle.size));
            }
            add(Mat4(1), low, high);
        }
        for (const TextMesh3D* label : scene.labels) {
            if (const auto bounds = labels_.LocalBounds(*label)) add(label->transform().LocalToWorld(), bounds->min, bounds->max);
        }
    }
    return area;
}

void SceneRenderer::Render(const SceneContents& scene, PixelSize screen, GLuint screenFramebuffer, TextureAtlas& atlas,
                           TextRasterizer& text) {
    drawCalls_ = 0;
    if (++frames_ % kFramesBetweenSweeps == 0) {
        meshes_.ReleaseUnused();
        textures_.ReleaseUnused();
        labels_.ReleaseUnused();
    }
    const LightSet lights = LightSet::From(scene.lights, Lighting::Current());
    const PixelBox area = ContentArea(scene);
    covered_ = area;
    const bool antialiased = multisample_.samples() > 0 && !area.empty();
    if (antialiased) {
        // Outside the content the screen shows the cameras' clear colours.
        glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        for (const Camera* camera : scene.cameras) {
            if (!camera->targetTexture) Clear(*camera, ToPixels(camera->pixelRect()));
        }
    }
    const bool multisampled = antialiased && multisample_.Begin({area.width, area.height});
    // Drawn straight into the frame, the screen's corner is the origin.
    const PixelBox screenOrigin = multisampled ? area : PixelBox{};
    for (const Camera* camera : scene.cameras) {
        if (camera->targetTexture) {
            if (!textures_.BindAsTarget(camera->targetTexture)) continue;
        } else {
            multisampled ? multisample_.Bind() : glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        }
        drawingInto_ = camera->targetTexture.get();
        RenderCamera(*camera, scene, lights, atlas, text, camera->targetTexture ? PixelBox{} : screenOrigin,
                     multisampled && !camera->targetTexture ? PixelBox{0, 0, area.width, area.height} : PixelBox{});
    }
    drawingInto_ = nullptr;
    if (multisampled) multisample_.ResolveInto(screenFramebuffer, area.x, area.y);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glViewport(0, 0, screen.width, screen.height);
}

void SceneRenderer::RenderCamera(const Camera& camera, const SceneContents& scene, const LightSet& lights,
                                 TextureAtlas& atlas, TextRasterizer& text, PixelBox origin, PixelBox limit) {
    PixelBox box = ToPixels(camera.pixelRect());
    if (box.width <= 0 || box.height <= 0) return;
    box.x -= origin.x;
    box.y -= origin.y;
    glViewport(box.x, box.y, box.width, box.height);
    Clear(camera, limit.empty() ? box : Intersection(box, limit));
    if (!limit.empty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(limit.x, limit.y, limit.width, limit.height);
    }
    DrawMeshes(camera, scene, lights);

    billboards_.Begin(camera.ProjectionMatrix() * camera.ViewMatrix());
    const AtlasSlot& dot = ParticleDot(atlas);
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    for (const ParticleSystem* system : scene.particles) AddParticles(billboards_, *system, dot, right, up);
    for (const TextMesh3D* label : scene.labels) labels_.Add(billboards_, *label, text);
    billboards_.End();
    drawCalls_ += billboards_.drawCalls();
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawMeshes(const Camera& camera, const SceneContents& scene, const LightSet& lights) {
    meshShader_.Begin(camera, lights);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    struct Sorted {
        const MeshRenderer* renderer;
        int queue;
        float distance;
    };
    std::vector<Sorted> opaque, transparent;
    const Vec3 eye = camera.transform().position();
    const Mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    for (const MeshRenderer* renderer : scene.meshes) {
        // Off this camera's view (a room elsewhere in the world): no draw call.
        if (Invisible(*renderer) || !Shows(viewProjection, *renderer)) continue;
        const Material* material = renderer->drawnMaterial().get();
        const bool blended = material && material->transparent();
        const float distance = glm::length(WorldBounds(*renderer).center() - eye);
        (blended ? transparent : opaque).push_back({renderer, blended ? material->renderQueue() : 0, distance});
    }
    // Opaque surfaces nearest first, so the depth test spares the shading of what they hide
    // (the back of the canvas board behind its front).
    std::stable_sort(opaque.begin(), opaque.end(), [](const Sorted& a, const Sorted& b) { return a.distance < b.distance; });
    for (const Sorted& sorted : opaque) DrawMesh(*sorted.renderer);
    // Lower queues first; within a queue from back to front.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Sorted& a, const Sorted& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Sorted& sorted : transparent) DrawMesh(*sorted.renderer);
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
