#pragma once
// The engine's renderer over OpenGL: every frame it clears the target, draws
// the 3-D world through each camera and the UI canvases on top. The 3-D
// shaders are built when the first camera appears, so a start-up screen of
// UI alone does not wait for them.

#include <memory>
#include <optional>

#include "platform/engine.hpp"
#include "platform/sdl/frame_stats.hpp"
#include "platform/sdl/scene_renderer.hpp"
#include "platform/sdl/texture_atlas.hpp"
#include "platform/sdl/text_rasterizer.hpp"
#include "platform/sdl/ui_renderer.hpp"

namespace engine::sdl {

class GlRenderer final : public Renderer {
public:
    // Null (logged) when the UI shader cannot be built.
    static std::unique_ptr<GlRenderer> Create(Engine& engine, std::shared_ptr<FontLibrary> fonts);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Where frames go: the window (framebuffer 0) or another framebuffer, of this size.
    void SetTarget(PixelSize size, GLuint framebuffer = 0);
    void Render() override;

    const FrameStats& lastFrame() const { return stats_; }

private:
    GlRenderer(Engine& engine, std::unique_ptr<TextureAtlas> atlas, std::unique_ptr<TextRasterizer> text, UiRenderer ui);
    // Null when the 3-D shaders cannot be built (reported once).
    SceneRenderer* Scene();

    Engine& engine_;
    std::unique_ptr<TextureAtlas> atlas_;
    std::unique_ptr<TextRasterizer> text_;
    std::optional<SceneRenderer> scene_;
    bool sceneFailed_ = false;
    UiRenderer ui_;
    PixelSize target_;
    GLuint framebuffer_ = 0;
    FrameStats stats_;
};

}  // namespace engine::sdl
