/*
 * Draws a frame in a fixed order: gather the scene, decide whether it needs drawing, clear the
 * target, draw the 3-D view if there is a camera, then the UI. Contents reuses the gathered scene
 * while the structure revision stays the same, and Unchanged compares the draw revision and scene
 * digest with those of the last frame drawn. Both passes share one texture atlas and one text
 * rasterizer. Frames go to the size and framebuffer last given to SetTarget.
 */
#include "platform/sdl/gl_renderer.hpp"

#include <algorithm>

#include "platform/draw_revision.hpp"
#include "platform/log.hpp"
#include "platform/sdl/scene_fingerprint.hpp"
#include "platform/ui/ui_draw_list.hpp"

namespace engine::sdl {

std::unique_ptr<GlRenderer> GlRenderer::Create(Engine& engine, std::shared_ptr<FontLibrary> fonts, int samples) {
    // The atlas and rasterizer live on the heap, so their addresses stay the same when ownership
    // moves into the renderer.
    auto atlas = std::make_unique<TextureAtlas>();
    auto text = std::make_unique<TextRasterizer>(fonts, *atlas);
    auto ui = UiRenderer::Create(fonts, *atlas, *text);
    if (!ui) {
        Log::Error("Renderer: the UI shader cannot be built; nothing can be drawn");
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(new GlRenderer(engine, std::move(atlas), std::move(text), std::move(*ui), samples));
}

GlRenderer::GlRenderer(Engine& engine, std::unique_ptr<TextureAtlas> atlas, std::unique_ptr<TextRasterizer> text,
                       UiRenderer ui, int samples)
    : engine_(engine), atlas_(std::move(atlas)), text_(std::move(text)), samples_(samples), ui_(std::move(ui)) {}

SceneRenderer* GlRenderer::Scene() {
    // The failure flag makes a failed build final; without it, each drawn frame with a camera
    // would build the shaders and log the error again.
    if (!scene_ && !sceneFailed_) {
        scene_ = SceneRenderer::Create(samples_);
        if (!scene_) {
            sceneFailed_ = true;
            Log::Error("Renderer: the 3-D shaders cannot be built; only the UI is drawn");
        }
    }
    return scene_ ? &*scene_ : nullptr;
}

void GlRenderer::SetTarget(PixelSize size, GLuint framebuffer) {
    target_ = size;
    framebuffer_ = framebuffer;
    invalidated_ = true;
}

const SceneContents& GlRenderer::Contents() {
    const std::uint64_t revision = engine_.structureRevision();
    // The flag is needed beside the revision, because a first revision of 0 would equal the
    // initial value and leave the contents empty.
    if (!hasContents_ || revision != contentsRevision_) {
        contents_ = SceneContents::Gather(engine_);
        contentsRevision_ = revision;
        hasContents_ = true;
    } else {
        // Depths are plain fields and may change without the tree changing.
        std::stable_sort(contents_.cameras.begin(), contents_.cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    }
    return contents_;
}

// Reads contents_, so Contents must have run for this frame. A playing particle system, in the
// world or the UI, forces a redraw even when revision and digest are equal.
bool GlRenderer::Unchanged(std::uint64_t sceneDigest) const {
    if (invalidated_ || DrawRevision::current() != drawnRevision_ || sceneDigest != drawnSceneDigest_) return false;
    const auto playing = [](const ParticleSystem* system) { return system->isPlaying(); };
    return std::none_of(contents_.particles.begin(), contents_.particles.end(), playing) &&
           std::none_of(contents_.uiParticles.begin(), contents_.uiParticles.end(), playing);
}

void GlRenderer::Render() {
    const SceneContents& scene = Contents();
    const std::uint64_t sceneDigest = SceneFingerprint(scene);
    drew_ = !(onlyOnChange_ && Unchanged(sceneDigest));
    // A skipped frame leaves the statistics and recorded revisions of the last drawn one in place.
    if (!drew_) return;
    invalidated_ = false;
    drawnSceneDigest_ = sceneDigest;
    // Done before any drawing, so the atlas does not start over here with a frame half drawn.
    atlas_->StartOverIfFull();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, target_.width, target_.height);
    // glClear skips the depth buffer while the depth mask is off, so the mask is turned on first.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the scene pass is skipped, and the count of an earlier frame would
    // otherwise remain.
    stats_.sceneDrawCalls = 0;
    if (SceneRenderer* renderer = scene.cameras.empty() ? nullptr : Scene()) {
        renderer->Render(scene, target_, framebuffer_, *atlas_, *text_);
        stats_.sceneDrawCalls = renderer->drawCalls();
    }
    ui_.Render(drawList_.Collect(engine_), scene.uiParticles, target_);
    stats_.uiDrawCalls = ui_.drawCalls();
    // Read after drawing: laying out what was drawn may itself count as a change.
    drawnRevision_ = DrawRevision::current();
}

}  // namespace engine::sdl
