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

namespace {

bool AnyPlaying(const std::vector<ParticleSystem*>& systems) {
    return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* system) { return system->isPlaying(); });
}

// Whether some item hangs below a transform that is not a UI rectangle (a
// canvas under a 3-D object), so that moving such a transform moves the UI too.
// Items of no widget (an input field's caret) may hang anywhere.
bool FollowsWorldMoves(const std::vector<UiDrawItem>& items) {
    for (const UiDrawItem& item : items) {
        const Graphic* graphic = item.image ? static_cast<const Graphic*>(item.image) : item.label;
        if (!graphic) return true;
        for (const Transform* t = &graphic->transform(); t; t = t->parent()) {
            if (!t->rect()) return true;
        }
    }
    return false;
}

bool AnyDrawsIntoTexture(const std::vector<Camera*>& cameras) {
    return std::any_of(cameras.begin(), cameras.end(), [](const Camera* camera) { return camera->targetTexture != nullptr; });
}

}  // namespace

void GlRenderer::DrawView(const SceneContents& scene, SceneRenderer* renderer, GLuint framebuffer, bool whole) {
    ++viewDraws_;
    stats_.sceneDrawCalls = 0;
    if (!renderer) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        ClearBlack({0, 0, target_.width, target_.height});
        dirty_.AddAll();
        return;
    }
    // Only where an item is new, gone or looks different, unless everything can look different.
    viewDirty_.Reset(target_);
    viewItems_.Compare(renderer->Items(scene), viewDirty_);
    if (whole) viewDirty_.AddAll();
    renderer->Render(scene, target_, framebuffer, *atlas_, *text_, viewDirty_.boxes());
    for (const PixelBox& box : viewDirty_.boxes()) dirty_.Add(box);
    stats_.sceneDrawCalls = renderer->drawCalls();
}

void GlRenderer::Render() {
    const SceneContents& scene = Contents();
    SceneRenderer* sceneRenderer = scene.cameras.empty() ? nullptr : Scene();
    const SceneDigest view = sceneRenderer ? sceneRenderer->Fingerprint(scene) : SceneDigest{};
    const bool uiParticles = AnyPlaying(scene.uiParticles);
    const std::uint64_t atlasGeneration = atlas_->generation();
    atlas_->StartOverIfFull();
    const bool layered = layers_.Fit(target_);
    // Drawn whole: the first frame, a new target, a window event, slots of the atlas gone stale.
    const bool whole = !onlyOnChange_ || invalidated_ || !layered || atlasGeneration != atlas_->generation();
    const bool viewChanged = whole || !(view == drawnView_);
    // Visitors walking in a room nobody looks at move transforms every frame; the UI stays as it was.
    const std::uint64_t uiRevision = DrawRevision::current() - DrawRevision::worldMoves();
    const bool worldMoved = DrawRevision::worldMoves() != drawnWorldMoves_;
    // Particles that were shown last time are drawn once more after they end, to take them away.
    const bool uiChanged = whole || uiRevision != drawnRevision_ || (worldMoved && uiFollowsWorld_) || uiParticles ||
                           uiParticlesShown_;
    drew_ = false;
    changedBoxes_.clear();
    stats_.redrawnPixels = 0;
    stats_.shownBoxes = 0;
    if (!viewChanged && !uiChanged) return;
    invalidated_ = false;
    dirty_.Reset(target_);
    const bool viewsChanged = view.views != drawnView_.views;
    if (whole || viewsChanged) dirty_.AddAll();
    if (viewChanged) {
        // A kept view is drawn again in part; what a texture camera draws can show anywhere.
        const bool wholeView = whole || !layered || viewsChanged || view.lighting != drawnView_.lighting ||
                               AnyDrawsIntoTexture(scene.cameras);
        DrawView(scene, sceneRenderer, layered ? layers_.view() : framebuffer_, wholeView);
        drawnView_ = view;
    }
    if (uiChanged) {
        const std::vector<UiDrawItem>& list = drawList_.Collect(engine_);
        ui_.Build(list, scene.uiParticles, viewDraws_);
        items_.Compare(ui_.drawnItems(), dirty_);
        uiParticlesShown_ = uiParticles;
        uiFollowsWorld_ = FollowsWorldMoves(list);
        // Read after collecting: laying out what is drawn may itself count as a change.
        drawnRevision_ = DrawRevision::current() - DrawRevision::worldMoves();
        drawnWorldMoves_ = DrawRevision::worldMoves();
    }
    if (dirty_.empty()) return;
    for (const PixelBox& box : dirty_.boxes()) {
        layered ? layers_.CopyViewIntoFrame(box) : glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        ui_.Draw(target_, box);
        stats_.redrawnPixels += static_cast<long>(box.width) * box.height;
    }
    stats_.uiDrawCalls = ui_.drawCalls();
    if (layered && changesOnly_ && !whole) {
        changedBoxes_ = dirty_.boxes();
        layers_.PresentInto(framebuffer_, changedBoxes_);
        stats_.shownBoxes = static_cast<int>(changedBoxes_.size());
    } else if (layered) {
        layers_.PresentInto(framebuffer_);
    }
    glViewport(0, 0, target_.width, target_.height);
    drew_ = true;
}

}  // namespace engine::sdl
