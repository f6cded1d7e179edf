/*
 * Brings up SDL, the GL window, the fonts and the renderer in turn, hooks them into the engine and
 * the static services, and unhooks them at the end. Start gives up with null when the session,
 * window or renderer fails, but goes on without sound or rumble. Events from PumpEvents and
 * WaitForEvents pass through Parts::Handle to the window controls, then the lifecycle, then the
 * game's input, until one takes them. SyncScreen gives the engine, the input and the renderer the
 * same pixel size.
 */
#include "platform/sdl/window_backend.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.hpp"
#include "platform/clipboard/clipboard.hpp"
#include "platform/haptics/haptics.hpp"
#include "platform/log.hpp"
#include "platform/dialogs/native_dialogs.hpp"
#include "platform/sdl/controller_rumble.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/font_text_metrics.hpp"
#include "platform/sdl/framebuffer_capture.hpp"
#include "platform/sdl/gl_renderer.hpp"
#include "platform/sdl/gl_window.hpp"
#include "platform/sdl/input_mapper.hpp"
#include "platform/sdl/message_box_dialogs.hpp"
#include "platform/sdl/mixer_audio_backend.hpp"
#include "platform/sdl/sdl_clipboard.hpp"
#include "platform/sdl/sdl_session.hpp"
#include "platform/sdl/window_controls.hpp"
#include "platform/sdl/window_lifecycle.hpp"

namespace engine::sdl {

// Members are built in the order declared, and controls reads window->handle(), so window must
// stay above it. They are destroyed in reverse: the renderer goes before its window, and the SDL
// session goes after both. The engine is only referenced and must outlive the backend, whose
// destructor still calls it.
struct WindowBackend::Parts {
    Parts(Engine& owner, std::unique_ptr<SdlSession> sdl, std::unique_ptr<GlWindow> glWindow,
          std::shared_ptr<FontLibrary> fontLibrary, std::unique_ptr<GlRenderer> glRenderer)
        : engine(owner),
          session(std::move(sdl)),
          window(std::move(glWindow)),
          fonts(std::move(fontLibrary)),
          renderer(std::move(glRenderer)),
          controls(window->handle()) {}

    void Handle(const SDL_Event& event);
    void SyncScreen();

    Engine& engine;
    std::unique_ptr<SdlSession> session;
    std::unique_ptr<GlWindow> window;
    std::shared_ptr<FontLibrary> fonts;
    std::unique_ptr<GlRenderer> renderer;
    InputMapper input;
    WindowLifecycle lifecycle;
    WindowControls controls;
    // Set only once a mixer is installed, so the destructor leaves Audio alone when there was
    // none.
    bool ownsAudio = false;
    bool ownsDeviceServices = false;
};

namespace {

// Asks SDL for the displays, so the session must be running already. The kept fullscreen flag is
// not applied here; Start does that once the window is open.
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
    auto renderer = GlRenderer::Create(engine, fonts, options.antialiasing);
    if (!renderer) return nullptr;
    renderer->SetDrawOnlyOnChange(options.drawOnChange);
    // Takes both the option and a window that can present boxes. It has to be asked before window
    // is moved into the parts below.
    renderer->SetPresentChangesOnly(options.drawOnChange && window->presentsBoxes());
    auto parts = std::make_unique<Parts>(engine, std::move(session), std::move(window), std::move(fonts),
                                         std::move(renderer));
    // Opened windowed first, so leaving fullscreen later returns to the kept place.
    if (options.placement && options.placement->fullscreen && !options.offscreen) parts->controls.ToggleFullscreen();
    if (options.sound) {
        if (auto mixer = MixerAudioBackend::Open()) {
            Audio::SetBackend(std::move(mixer));
            parts->ownsAudio = true;
        }
    }
    // A window the player sees may have a controller in their hands and can
    // hold a message box; offscreen runs have neither.
    if (!options.offscreen) {
        // No rumble is not a failure: Haptics then keeps the backend it had.
        if (auto rumble = ControllerRumble::Open()) Haptics::SetBackend(std::move(rumble));
        NativeDialogs::SetBackend(std::make_shared<MessageBoxDialogs>(parts->window->handle()));
        Clipboard::SetBackend(std::make_shared<SdlClipboard>());
        parts->ownsDeviceServices = true;
    }
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(parts)));
}

WindowBackend::WindowBackend(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    TextMetrics::Install(std::make_shared<FontTextMetrics>(parts_->fonts));
    parts_->engine.SetRenderer(parts_->renderer.get());
    SyncScreen();
}

// This body runs before parts_ is destroyed, so the engine and the services let go of the renderer
// and the window handle while both still exist.
WindowBackend::~WindowBackend() {
    parts_->engine.SetRenderer(nullptr);
    if (parts_->ownsAudio) Audio::SetBackend(nullptr);
    if (parts_->ownsDeviceServices) {
        Haptics::SetBackend(nullptr);
        NativeDialogs::SetBackend(nullptr);
        Clipboard::SetBackend(nullptr);
    }
    TextMetrics::Install(nullptr);
}

// Drawable size is in pixels, not points: a 540x960 window at 2 pixels per point gives 1080x1920
// here.
void WindowBackend::Parts::SyncScreen() {
    const PixelSize drawable = window->drawableSize();
    const float pixelsPerPoint = window->pixelsPerPoint();
    engine.SetScreen({drawable.width, drawable.height, pixelsPerPoint});
    input.SetSurface(drawable, pixelsPerPoint);
    renderer->SetTarget(drawable);
}

// The order matters: controls take F11 and Ctrl+Q before the game can see them, but return false
// for moves and resizes so that the lifecycle gets those too.
void WindowBackend::Parts::Handle(const SDL_Event& event) {
    if (controls.Handle(event, engine)) return;
    if (lifecycle.Handle(event, engine)) {
        // Exposed, resized, restored: the window's pixels may be gone.
        renderer->Invalidate();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Boxes copied alone into a window resized after it was made land out of place (seen with
            // Mesa's GLX on Xvfb), so from then on frames are swapped whole.
            renderer->SetPresentChangesOnly(false);
            SyncScreen();
        }
        return;
    }
    input.Handle(event, engine.input());
}

void WindowBackend::SyncScreen() { parts_->SyncScreen(); }

void WindowBackend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) parts_->Handle(event);
}

void WindowBackend::WaitForEvents(double seconds) {
    // Rounded up so a short wait still sleeps: 0.0004 s becomes 1 ms, not 0. Negative times become
    // 0, and the one-hour cap keeps the value within an int.
    const int milliseconds = static_cast<int>(std::clamp(std::ceil(seconds * 1000.0), 0.0, 3600.0 * 1000.0));
    SDL_Event event;
    // SDL has already taken this event off the queue, so it is handled here before the rest are
    // pumped.
    if (SDL_WaitEventTimeout(&event, milliseconds)) {
        parts_->Handle(event);
        PumpEvents();
    }
}

bool WindowBackend::visible() const { return parts_->lifecycle.visible(); }

void WindowBackend::Present() { parts_->window->Present(); }

bool WindowBackend::PresentIfDrawn() {
    if (!parts_->renderer->drewLastFrame()) return false;
    const std::vector<PixelBox>& boxes = parts_->renderer->changedBoxes();
    // An empty list stands for the whole frame, not for no change; that case has returned above.
    boxes.empty() ? Present() : parts_->window->Present(boxes);
    return true;
}

RgbaImage WindowBackend::Capture() const { return CaptureFramebuffer(parts_->window->drawableSize()); }

Renderer& WindowBackend::renderer() { return *parts_->renderer; }

WindowPlacement WindowBackend::placement() const { return parts_->controls.placement(); }

const FrameStats& WindowBackend::lastFrame() const { return parts_->renderer->lastFrame(); }

}  // namespace engine::sdl
