#include "platform/sdl/gl_renderer.hpp"

#include "platform/log.hpp"
#include "platform/sdl/scene_contents.hpp"
#include "platform/ui/ui_draw_list.hpp"

namespace engine::sdl {

std::unique_ptr<GlRenderer> GlRenderer::Create(Engine& engine, std::shared_ptr<FontLibrary> fonts) {
    auto atlas = std::make_unique<TextureAtlas>();
    auto text = std::make_unique<TextRasterizer>(fonts, *atlas);
    auto ui = UiRenderer::Create(fonts, *atlas, *text);
    if (!ui) {
        Log::Error("Renderer: the UI shader cannot be built; nothing can be drawn");
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(new GlRenderer(engine, std::move(atlas), std::move(text), std::move(*ui)));
}

GlRenderer::GlRenderer(Engine& engine, std::unique_ptr<TextureAtlas> atlas, std::unique_ptr<TextRasterizer> text,
                       UiRenderer ui)
    : engine_(engine), atlas_(std::move(atlas)), text_(std::move(text)), ui_(std::move(ui)) {}

SceneRenderer* GlRenderer::Scene() {
    if (!scene_ && !sceneFailed_) {
        scene_ = SceneRenderer::Create();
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
}

void GlRenderer::Render() {
    atlas_->StartOverIfFull();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, target_.width, target_.height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const SceneContents scene = SceneContents::Gather(engine_);
    stats_.sceneDrawCalls = 0;
    if (SceneRenderer* renderer = scene.cameras.empty() ? nullptr : Scene()) {
        renderer->Render(scene, target_, framebuffer_, *atlas_, *text_);
        stats_.sceneDrawCalls = renderer->drawCalls();
    }
    ui_.Render(CollectUiDrawList(engine_), scene.uiParticles, target_);
    stats_.uiDrawCalls = ui_.drawCalls();
}

}  // namespace engine::sdl
