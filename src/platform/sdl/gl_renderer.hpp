#pragma once
// The engine's renderer over OpenGL: a frame clears the target, draws the
// 3-D world through each camera and the UI canvases on top. The 3-D shaders
// are built when the first camera appears, so a start-up screen of UI alone
// does not wait for them.
//
// Drawing on change: when asked, a frame is drawn only if what it would show
// can differ from the last one drawn (the draw revision, moves of 3-D
// transforms only while the UI hangs below one, the 3-D view's digest, live
// particles on the UI, or Invalidate after a window event); otherwise the
// target keeps the last frame and drewLastFrame() is false. The 3-D view and
// the composed frame are kept in surfaces of their own (FrameLayers): the
// view is drawn again only when it changed, and only in the boxes where one
// of its items changed, and the frame only in the boxes where the view or a
// UI item changed; the whole frame is then copied to the
// target, or only those boxes when the target shows them alone.

#include <memory>
#include <optional>

#include "platform/engine.hpp"
#include "platform/sdl/dirty_region.hpp"
#include "platform/sdl/drawn_items.hpp"
#include "platform/sdl/frame_layers.hpp"
#include "platform/sdl/frame_stats.hpp"
#include "platform/sdl/scene_contents.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/texture_atlas.hpp"
#include "platform/sdl/text_rasterizer.hpp"
#include "platform/sdl/ui_renderer.hpp"
#include "platform/ui/ui_draw_list.hpp"

namespace engine::sdl {

class GlRenderer final : public Renderer {
public:
    // Null (logged) when the UI shader cannot be built. samples: antialiasing
    // of the 3-D view (0 or 1: none).
    static std::unique_ptr<GlRenderer> Create(Engine& engine, std::shared_ptr<FontLibrary> fonts, int samples);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Where frames go: the window (framebuffer 0) or another framebuffer, of this size.
    void SetTarget(PixelSize size, GLuint framebuffer = 0);
    void Render() override;
    void SetDrawOnlyOnChange(bool onlyOnChange) { onlyOnChange_ = onlyOnChange; }
    // The target can show a frame's changed boxes alone (its other pixels stay as shown): the
    // boxes are then all that is copied into it, and changedBoxes() names them.
    void SetPresentChangesOnly(bool changesOnly) { changesOnly_ = changesOnly; }
    // The next frame is drawn whatever changed (the window was exposed or resized).
    void Invalidate() { invalidated_ = true; }
    bool drewLastFrame() const { return drew_; }
    // The boxes of the last frame drawn that the target holds anew; empty when it holds a whole new frame.
    const std::vector<PixelBox>& changedBoxes() const { return changedBoxes_; }

    const FrameStats& lastFrame() const { return stats_; }

private:
    GlRenderer(Engine& engine, std::unique_ptr<TextureAtlas> atlas, std::unique_ptr<TextRasterizer> text, UiRenderer ui,
               int samples);
    // What the frame shows, walked again only when the object tree changed.
    const SceneContents& Contents();
    // Null when the 3-D shaders cannot be built (reported once).
    SceneRenderer* Scene();
    // Draws the 3-D view (black where no camera draws) into the framebuffer, whole or only where its
    // items changed; the boxes drawn go into dirty_.
    void DrawView(const SceneContents& scene, SceneRenderer* renderer, GLuint framebuffer, bool whole);

    Engine& engine_;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<TextRasterizer> text_;
    std::optional<SceneRenderer> scene_;
    bool sceneFailed_ = false;
    int samples_;
    UiRenderer ui_;
    UiDrawListBuilder drawList_;
    PixelSize target_;
    GLuint framebuffer_ = 0;
    FrameStats stats_;
    SceneContents contents_;
    std::uint64_t contentsRevision_ = 0;
    bool hasContents_ = false;
    FrameLayers layers_;
    DrawnItems items_;
    DirtyRegion dirty_;
    bool onlyOnChange_ = false;
    bool changesOnly_ = false;
    std::vector<PixelBox> changedBoxes_;
    bool invalidated_ = true;
    bool drew_ = false;
    std::uint64_t drawnRevision_ = 0;  // of the changes other than moves of the 3-D world
    std::uint64_t drawnWorldMoves_ = 0;
    bool uiFollowsWorld_ = true;
    SceneDigest drawnView_;
    DrawnItems viewItems_;
    DirtyRegion viewDirty_;
    std::uint64_t viewDraws_ = 0;
    bool uiParticlesShown_ = false;
};

}  // namespace engine::sdl
