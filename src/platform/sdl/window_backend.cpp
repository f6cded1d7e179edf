#include "platform/sdl/window_backend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/log.hpp"
#include "platform/sdl/font_text_metrics.hpp"
#include "platform/sdl/framebuffer_capture.hpp"
#include "platform/sdl/mixer_audio_backend.hpp"

namespace engine::sdl {
namespace {

void PlaceWindow(WindowSettings& settings, const WindowPlacement& kept) {
    const WindowPlacement placement = ClampToDisplays(kept, WindowControls::UsableDisplays());
    settings.x = placement.rect.x;
    settings.y = placement.rect.y;
    settings.width = placement.rect.width;
    settings.height = placement.rect.height;
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Start(Engine& engine, const BackendOptions& options) {
    auto session = SdlSession::Start(options.offscreen);
    if (!session) return nullptr;
    WindowSettings settings = options.window;
    if (options.offscreen) settings.visible = false;
    if (options.placement && !options.offscreen) PlaceWindow(settings, *options.placement);
    auto window = GlWindow::Open(settings);
    if (!window) return nullptr;
    std::shared_ptr<FontLibrary> fonts = FontLibrary::Locate();
    auto renderer = GlRenderer::Create(engine, fonts);
    if (!renderer) return nullptr;
    std::unique_ptr<WindowBackend> backend(
        new WindowBackend(engine, std::move(session), std::move(window), std::move(fonts), std::move(renderer)));
    // Opened windowed first, so leaving fullscreen later returns to the kept place.
    if (options.placement && options.placement->fullscreen && !options.offscreen) backend->controls_.ToggleFullscreen();
    if (options.sound) {
        if (auto mixer = MixerAudioBackend::Open()) {
            Audio::SetBackend(std::move(mixer));
            backend->ownsAudio_ = true;
        }
    }
    return backend;
}

WindowBackend::WindowBackend(Engine& engine, std::unique_ptr<SdlSession> session, std::unique_ptr<GlWindow> window,
                             std::shared_ptr<FontLibrary> fonts, std::unique_ptr<GlRenderer> renderer)
    : engine_(engine),
      session_(std::move(session)),
      window_(std::move(window)),
      fonts_(std::move(fonts)),
      renderer_(std::move(renderer)),
      controls_(window_->handle()) {
    TextMetrics::Install(std::make_shared<FontTextMetrics>(fonts_));
    engine_.SetRenderer(renderer_.get());
    SyncScreen();
}

WindowBackend::~WindowBackend() {
    engine_.SetRenderer(nullptr);
    if (ownsAudio_) Audio::SetBackend(nullptr);
    TextMetrics::Install(nullptr);
}

void WindowBackend::SyncScreen() {
    const PixelSize drawable = window_->drawableSize();
    const float pixelsPerPoint = window_->pixelsPerPoint();
    ScreenState& screen = engine_.screen();
    screen.width = drawable.width;
    screen.height = drawable.height;
    screen.dpiScale = pixelsPerPoint;
    input_.SetSurface(drawable, pixelsPerPoint);
    renderer_->SetTarget(drawable);
}

void WindowBackend::Handle(const SDL_Event& event) {
    if (controls_.Handle(event, engine_)) return;
    if (lifecycle_.Handle(event, engine_)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
        return;
    }
    input_.Handle(event, engine_.input());
}

void WindowBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void WindowBackend::WaitForEvents(double seconds) {
    const int milliseconds = static_cast<int>(std::clamp(std::ceil(seconds * 1000.0), 0.0, 3600.0 * 1000.0));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, milliseconds)) {
        Handle(event);
        PumpEvents();
    }
}

void WindowBackend::Present() { window_->Present(); }

RgbaImage WindowBackend::Capture() const { return CaptureFramebuffer(window_->drawableSize()); }

}  // namespace engine::sdl
