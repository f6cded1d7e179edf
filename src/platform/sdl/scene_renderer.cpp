/*
 * Works out what the 3-D view shows and draws the parts of it that are asked for. Fingerprint
 * fills shown_ and looks_, Items turns these into screen boxes kept in meshBoxes_ and content_,
 * and Render uses the boxes to skip meshes and to limit the multisampled area. The three must
 * therefore run in this order on the same scene, whose objects are held by plain pointers in
 * between. Render first draws the cameras with a target texture, then goes through the on-screen
 * cameras once per box.
 */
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
    // A clear ignores the viewport, so only the scissor keeps it inside the box. It also obeys the
    // depth mask, which must be on for the depth to be cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
    glDepthMask(GL_TRUE);
    // Flags other than Nothing and SolidColor clear the depth alone and keep the colours already
    // there.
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
    // A material without this value counts as 0 and stays visible, and so does a renderer without
    // a material.
    return material && material->shader == ShaderKind::Dissolve && material->GetFloat("_DissolveAmount", 0) >= 1;
}

}  // namespace

Bounds SceneRenderer::WorldBounds(const MeshRenderer& renderer) {
    // Without an uploaded copy the renderer's own bounds have to do.
    const GpuMesh* mesh = meshes_.Get(renderer.mesh);
    if (!mesh) return renderer.bounds();
    return Bounds::Transformed(renderer.transform().LocalToWorld(), mesh->boundsMin, mesh->boundsMin + mesh->boundsSize);
}

bool SceneRenderer::Shows(const Mat4& viewProjection, const MeshRenderer& renderer) {
    return meshes_.Get(renderer.mesh) && InViewVolume(viewProjection, WorldBounds(renderer));
}

// Asked every frame the loop runs: each camera's matrices and each mesh's bounds are made once.
SceneDigest SceneRenderer::Fingerprint(const SceneContents& scene) {
    shown_.clear();
    viewProjections_.clear();
    // Cameras with a target texture count too, so a mesh that only they see still gets into
    // shown_; Items then gives it an empty screen box.
    for (const Camera* camera : scene.cameras) viewProjections_.push_back(camera->ProjectionMatrix() * camera->ViewMatrix());
    for (const MeshRenderer* renderer : scene.meshes) {
        if (!meshes_.Get(renderer->mesh)) continue;
        const Bounds bounds = WorldBounds(*renderer);
        const auto seen = [&](const Mat4& viewProjection) { return InViewVolume(viewProjection, bounds); };
        if (std::any_of(viewProjections_.begin(), viewProjections_.end(), seen)) shown_.push_back(renderer);
    }
    return SceneFingerprint(scene, shown_, looks_);
}

namespace {

// An on-screen camera, with what projecting through it needs.
struct ScreenCamera {
    const Camera* camera;
    PixelBox rect;
    Mat4 viewProjection;
};

std::vector<ScreenCamera> ScreenCameras(const SceneContents& scene) {
    std::vector<ScreenCamera> cameras;
    for (const Camera* camera : scene.cameras) {
        const PixelBox rect = ToPixels(camera->pixelRect());
        // Cameras drawing into textures cover no part of the screen themselves, so they add
        // nothing to the boxes.
        if (!camera->targetTexture && !rect.empty()) {
            cameras.push_back({camera, rect, camera->ProjectionMatrix() * camera->ViewMatrix()});
        }
    }
    return cameras;
}

// A box in some object's space on the screen: through each camera that sees
// it, clipped to the camera's rectangle, so one far off the screen stays small.
PixelBox ScreenBox(const std::vector<ScreenCamera>& cameras, const Mat4& toWorld, const Vec3& min, const Vec3& max) {
    PixelBox covered;
    for (const ScreenCamera& screen : cameras) {
        if (!InViewVolume(screen.viewProjection, Bounds::Transformed(toWorld, min, max))) continue;
        ScreenExtent extent(*screen.camera, screen.rect);
        extent.AddBox(toWorld, min, max);
        covered = Union(covered, extent.Covered());
    }
    return covered;
}

}  // namespace

const std::vector<DrawnItem>& SceneRenderer::Items(const SceneContents& scene) {
    items_.clear();
    meshBoxes_.clear();
    content_ = {};
    const std::vector<ScreenCamera> cameras = ScreenCameras(scene);
    // The looks were taken by Fingerprint, item by item in this order.
    const auto add = [&](const void* source, const PixelBox& box) {
        // The size before the push is the index of the new item's look: with 3 meshes and 2
        // particle systems, the first label takes looks_[5]. Every item must be added, even with
        // an empty box, or all later looks would shift.
        items_.push_back({source, 0, {looks_[items_.size()], box}});
        content_ = Union(content_, box);
    };
    for (const MeshRenderer* renderer : shown_) {
        const GpuMesh* mesh = meshes_.Get(renderer->mesh);
        // A mesh that shows nothing gets an empty box and so does not enlarge content_.
        const PixelBox box = mesh && !Invisible(*renderer)
                                 ? ScreenBox(cameras, renderer->transform().LocalToWorld(), mesh->boundsMin,
                                             mesh->boundsMin + mesh->boundsSize)
                                 : PixelBox{};
        meshBoxes_[renderer] = box;
        add(renderer, box);
    }
    for (const ParticleSystem* system : scene.particles) {
        const std::vector<ParticleView> particles = system->particles();
        PixelBox box;
        if (!particles.empty()) {
            // The extreme start values let the first particle set both corners. With no particles
            // they would stay inside out, hence the check above.
            Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
            for (const ParticleView& particle : particles) {
                // Each particle is widened by its size on every axis: at x 5 with size 2 it spans
                // 3 to 7.
                low = glm::min(low, particle.position - Vec3(particle.size));
                high = glm::max(high, particle.position + Vec3(particle.size));
            }
            box = ScreenBox(cameras, Mat4(1), low, high);
        }
        add(system, box);
    }
    for (const TextMesh3D* label : scene.labels) {
        const auto bounds = labels_.LocalBounds(*label);
        const Mat4 toWorld = label->transform().LocalToWorld();
        add(label, bounds ? ScreenBox(cameras, toWorld, bounds->min, bounds->max) : PixelBox{});
    }
    return items_;
}

void SceneRenderer::Render(const SceneContents& scene, PixelSize screen, GLuint screenFramebuffer, TextureAtlas& atlas,
                           TextRasterizer& text, const std::vector<PixelBox>& boxes) {
    drawCalls_ = 0;
    // This counts calls of Render, so the sweeps come with calls 120, 240 and so on.
    if (++frames_ % kFramesBetweenSweeps == 0) {
        meshes_.ReleaseUnused();
        textures_.ReleaseUnused();
        labels_.ReleaseUnused();
    }
    const LightSet lights = LightSet::From(scene.lights, Lighting::Current());
    // Cameras drawing into textures draw whole, once.
    for (const Camera* camera : scene.cameras) {
        // Texture cameras go before the screen's boxes, so that surfaces on the screen show what
        // was drawn into those textures in this call.
        if (!camera->targetTexture || !textures_.BindAsTarget(camera->targetTexture)) continue;
        drawingInto_ = camera->targetTexture.get();
        // The empty box means no limit. It also keeps DrawMeshes from using meshBoxes_, which
        // holds screen places that mean nothing inside a texture.
        RenderCamera(*camera, scene, lights, atlas, text, PixelBox{});
    }
    drawingInto_ = nullptr;
    for (const PixelBox& box : boxes) RenderBox(scene, lights, screen, screenFramebuffer, atlas, text, box);
    // Cameras leave their own viewport behind, so the whole screen is set again, even when there
    // were no boxes.
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glViewport(0, 0, screen.width, screen.height);
}

void SceneRenderer::RenderBox(const SceneContents& scene, const LightSet& lights, PixelSize screen,
                              GLuint screenFramebuffer, TextureAtlas& atlas, TextRasterizer& text, const PixelBox& box) {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    ClearBlack(box);
    // Only this overlap is worth multisampling: a 200x100 box at the origin and a content_ of
    // 300x40 at (150, 30) leave 50x40 pixels at (150, 30).
    const PixelBox content = Intersection(box, content_);
    const bool multisampled = multisample_.samples() > 0 && !content.empty();
    if (multisampled) {
        // Outside the content the screen shows the cameras' clear colours.
        for (const Camera* camera : scene.cameras) {
            // This has to come before Begin, which binds the other surface. ResolveInto later
            // overwrites only the content part of these colours.
            if (!camera->targetTexture) Clear(*camera, Intersection(ToPixels(camera->pixelRect()), box));
        }
    }
    const bool drawnApart = multisampled && multisample_.Begin(screen, content);
    for (const Camera* camera : scene.cameras) {
        if (camera->targetTexture) continue;
        drawnApart ? multisample_.Bind() : glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
        RenderCamera(*camera, scene, lights, atlas, text, drawnApart ? content : box);
    }
    // The cameras share the surface, so it is resolved once, after the last of them.
    if (drawnApart) multisample_.ResolveInto(screenFramebuffer, content);
}

void SceneRenderer::RenderCamera(const Camera& camera, const SceneContents& scene, const LightSet& lights,
                                 TextureAtlas& atlas, TextRasterizer& text, PixelBox limit) {
    const PixelBox box = ToPixels(camera.pixelRect());
    if (box.width <= 0 || box.height <= 0) return;
    // The viewport stays the camera's whole rectangle even under a small limit, so each vertex
    // lands on the same pixel as in a full draw; the scissor does the cutting.
    glViewport(box.x, box.y, box.width, box.height);
    Clear(camera, limit.empty() ? box : Intersection(box, limit));
    if (!limit.empty()) {
        // This must follow Clear, which switches the scissor test off when it is done.
        glEnable(GL_SCISSOR_TEST);
        glScissor(limit.x, limit.y, limit.width, limit.height);
    }
    DrawMeshes(camera, scene, lights, limit);

    billboards_.Begin(camera.ProjectionMatrix() * camera.ViewMatrix());
    const AtlasSlot& dot = ParticleDot(atlas);
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    for (const ParticleSystem* system : scene.particles) AddParticles(billboards_, *system, dot, right, up);
    for (const TextMesh3D* label : scene.labels) labels_.Add(billboards_, *label, text);
    billboards_.End();
    drawCalls_ += billboards_.drawCalls();
    // The scissor has to last until the billboards are drawn, and be off before the blit in
    // ResolveInto, which it would clip.
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::DrawMeshes(const Camera& camera, const SceneContents& scene, const LightSet& lights,
                               const PixelBox& limit) {
    meshShader_.Begin(camera, lights);
    glEnable(GL_DEPTH_TEST);
    // A fragment at equal depth passes, so of two surfaces at the very same depth the one drawn
    // later shows.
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
        // Drawn on the screen in part: what cannot reach the part costs no vertices either.
        if (!limit.empty()) {
            const auto box = meshBoxes_.find(renderer);
            // A mesh with no entry in meshBoxes_ is drawn, not skipped.
            if (box != meshBoxes_.end() && Intersection(box->second, limit).empty()) continue;
        }
        const Material* material = renderer->drawnMaterial().get();
        const bool blended = material && material->transparent();
        // Distance is measured to the centre of the bounds, so a large surface is sorted by its
        // middle and not by its nearest point.
        const float distance = glm::length(WorldBounds(*renderer).center() - eye);
        (blended ? transparent : opaque).push_back({renderer, blended ? material->renderQueue() : 0, distance});
    }
    // Opaque surfaces nearest first, so the depth test spares the shading of what they hide
    // (the back of the canvas board behind its front).
    std::stable_sort(opaque.begin(), opaque.end(), [](const Sorted& a, const Sorted& b) { return a.distance < b.distance; });
    for (const Sorted& sorted : opaque) DrawMesh(*sorted.renderer);
    // Lower queues first; within a queue from back to front.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Sorted& a, const Sorted& b) {
        // With queue and distance pairs (1, 5), (2, 20) and (1, 9), the order drawn is (1, 9), (1,
        // 5), (2, 20).
        return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones in front, but write no depth and so do
    // not hide each other.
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
    // For on-screen cameras drawingInto_ is null, so every texture can be read; 0 stands for no
    // texture.
    const GLuint texture = readable ? textures_.Sample(material->mainTexture) : 0;
    meshShader_.Draw(*mesh, renderer.transform().LocalToWorld(), material, texture);
    ++drawCalls_;
}

}  // namespace engine::sdl
