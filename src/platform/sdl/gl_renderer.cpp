#include "platform/sdl/gl_renderer.hpp"

#include "platform/log.hpp"
#include "platform/sdl/scene_contents.hpp"
#include "platform/ui/ui_draw_list.hpp"

namespace engine::sdl {

std::unique_ptr<GlRenderer> GlRenderer::Create(Engine& engine, std::shared_ptr<FontLibrary> fonts) {
    auto atlas = std::make_unique<TextureAtlas>();
    auto text = std::make_unique<TextRasterizer>(fonts, *atlas);
    auto scene = SceneRenderer::Create();
    auto ui = UiRenderer::Create(fonts, *atlas, *text);
    if (!scene || !ui) {
        Log::Error("Renderer: the shaders cannot be built; nothing can be drawn");
        return nullptr;
    }
    return std::unique_ptr<GlRenderer>(
        new GlRenderer(engine, std::move(atlas), std::move(text), std::move(*scene), std::move(*ui)));
}

GlRenderer::GlRenderer(Engine& engine, std::unique_ptr<TextureAtlas> atlas, std::unique_ptr<TextRasterizer> text,
                       SceneRenderer scene, UiRenderer ui)
    : engine_(engine), atlas_(std::move(atlas)), text_(std::move(text)), scene_(std::move(scene)), ui_(std::move(ui)) {}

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
    scene_.Render(scene, target_, framebuffer_, *atlas_, *text_);
    ui_.Render(CollectUiDrawList(engine_), scene.uiParticles, target_);
    stats_.sceneDrawCalls = scene_.drawCalls();
    stats_.uiDrawCalls = ui_.drawCalls();
}

}  // namespace engine::sdl
