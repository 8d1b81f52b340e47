/*
 * Opens an SDL window, picks the renderer that draws into it and routes SDL events. The
 * constructor starts the video subsystem, then makes the window and the renderer; a failing step
 * undoes the earlier ones before it throws, and the destructor releases them in reverse.
 * PumpEvents and WaitEvents both pass events to Dispatch, which updates the window's own state
 * before it calls the sinks. Present and the window events set flags that stay up until the
 * matching Take method reads and clears them.
 */
#include "engine/graphics/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/graphics/browser_main_loop.h"
#include "engine/graphics/image.h"
#include "engine/graphics/renderer_choice.h"
#include "engine/input.h"
#include "engine/util/log.h"

namespace Engine {
namespace {

// An event wakes a dozing page at once (see IdleDoze).
int WakeThePage(void* /*unused*/, SDL_Event* /*event*/) {
    BrowserMainLoop::SetDozing(false, 0);
    // SDL ignores the result of an event watch; the event still reaches the queue.
    return 0;
}

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // glGetString's GL_RENDERER

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // SDL would otherwise show the window's pixels through an OpenGL texture, which on a
    // machine without a GPU loads the very software rasteriser this renderer avoids.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The first renderer that works: accelerated, then whatever SDL offers, then software.
SDL_Renderer* CreateAnyRenderer(SDL_Window* window, Uint32 sync) {
    // The middle try names no kind of renderer, only vsync when wanted. With sync 0 the flags run
    // ACCELERATED, 0, SOFTWARE.
    for (Uint32 flags : {SDL_RENDERER_ACCELERATED | sync, sync, Uint32{SDL_RENDERER_SOFTWARE}})
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    return nullptr;
}

// Whether the machine shows a GPU to draw with; without one an accelerated renderer could
// only be a software rasteriser, and probing it would load one.
bool HasGpuDevice() {
#ifdef __linux__
    // With the error overload a missing /dev/dri gives an empty loop instead of an exception, and
    // so false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    // Elsewhere a GPU is assumed, which leaves the GL_RENDERER check in CreateAutomaticRenderer to
    // find a software rasteriser.
    return true;
#endif
}

// The GL_RENDERER of an OpenGL renderer's context ("" for other renderers).
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return "";
    // The prefix also covers SDL's "opengles" and "opengles2" drivers.
    if (!std::string_view(info.name).starts_with("opengl")) return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Tries to avoid OpenGL drawn by the CPU: first by looking for a device, then by asking the
// renderer it got. Each software attempt that fails falls through to an accelerated or any other
// renderer, so null comes back only when those fail too.
SDL_Renderer* CreateAutomaticRenderer(SDL_Window* window, Uint32 sync) {
    if (!HasGpuDevice()) {
        Log::Info("No GPU device: drawing with the software renderer");
        if (SDL_Renderer* renderer = CreateSoftwareRenderer(window)) return renderer;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
    if (!renderer) return CreateAnyRenderer(window, sync);
    std::string gl = GlRendererName(renderer);
    if (!IsSoftwareRasteriser(gl)) return renderer;
    Log::Info("The accelerated renderer is the software rasteriser " + gl +
              ": drawing with the software renderer");
    // SDL allows one renderer per window, so this one must go before the next is created.
    SDL_DestroyRenderer(renderer);
    if (SDL_Renderer* software = CreateSoftwareRenderer(window)) return software;
    return CreateAnyRenderer(window, sync);
}

// An explicit software request has no fallback: if it fails, the null result makes the constructor
// throw. The request is tested before SDL's driver hint and so wins over it.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    std::string warning;
    RendererRequest request = ParseRendererRequest(SDL_getenv("SKIPMOOR_RENDERER"), warning);
    if (!warning.empty()) Log::Info(warning);
    if (request == RendererRequest::Software) return CreateSoftwareRenderer(window);
    // SDL's own hint names a driver: SDL picks it.
    if (request == RendererRequest::Accelerated || SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return CreateAnyRenderer(window, sync);
    return CreateAutomaticRenderer(window, sync);
}

// Whether SDL, finding no display, chose a driver that shows nothing, without being asked to.
bool DrawsOffScreen() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (!options.ClassName.empty()) {
        // Set before the video subsystem starts, because SDL reads the class while starting it.
        // The final 0 keeps a value already in the environment.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.ClassName.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.ClassName.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());
    if (DrawsOffScreen()) {
        // The destructor does not run when a constructor throws, so each failure path from here on
        // releases what was already acquired.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(
            "No display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.Width, options.Height, flags);
    if (!_window) {
        // Copied before the cleanup, whose own SDL calls could replace the message.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot open the window: " + error);
    }
    _renderer = CreateRenderer(_window, options.VSync);
    if (!_renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("Cannot make a renderer for the window: " + error);
    }
    SDL_RendererInfo info;
    // If the query fails, both _software and _vsync keep their false defaults.
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // SDL's software renderer says it has vsync but shows frames as fast as they come.
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !_software;
        Log::Info(std::string("Renderer: ") + info.name + (_vsync ? ", vsync" : ", no vsync"));
    }
    SDL_SetWindowMinimumSize(_window, 320, 180);
    if (!options.IconFile.empty()) SetIcon(options.IconFile);
    if (BrowserMainLoop::Available()) SDL_AddEventWatch(WakeThePage, nullptr);
}

SdlWindow::~SdlWindow() {
    // Mirrors the constructor's condition and arguments; SDL finds the watch to remove by its
    // callback and user data.
    if (BrowserMainLoop::Available()) SDL_DelEventWatch(WakeThePage, nullptr);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::SetIcon(const std::filesystem::path& file) {
    std::shared_ptr<Image> icon = Image::Load(file);
    // SDL copies the surface, so the image may be released when this returns.
    if (SDL_Surface* surface = icon ? icon->Surface() : nullptr)
        SDL_SetWindowIcon(_window, surface);
}

void SdlWindow::AddEventSink(SdlEventSink& sink) { _sinks.push_back(&sink); }

// Removes every entry for the sink, so one added twice is gone after a single call.
void SdlWindow::RemoveEventSink(SdlEventSink& sink) { std::erase(_sinks, &sink); }

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event);
}

bool SdlWindow::HasEventsWaiting() const {
    // SDL_HasEvents looks only at SDL's queue, so new system events are gathered first. They stay
    // queued for PumpEvents.
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void SdlWindow::WaitEvents(int timeoutMilliseconds) {
    SDL_Event event;
    // The wait takes the event off the queue, so it must be dispatched here or the sinks would
    // miss it.
    if (SDL_WaitEventTimeout(&event, timeoutMilliseconds)) Dispatch(event);
    PumpEvents();
}

void SdlWindow::Dispatch(const SDL_Event& event) {
    HandleOwnEvent(event);
    Viewport viewport = DrawableViewport();
    // Sinks run in order of registration. HandleEvent must not add or remove sinks, since that
    // changes the vector being walked.
    for (SdlEventSink* sink : _sinks) sink->HandleEvent(event, viewport);
}

void SdlWindow::Present() {
    SDL_RenderPresent(_renderer);
    _presented = true;
}

bool SdlWindow::TakePresented() { return std::exchange(_presented, false); }

bool SdlWindow::TakePictureLost() { return std::exchange(_pictureLost, false); }

// Only raises the flags in InputState and never lowers them.
void SdlWindow::HandleOwnEvent(const SDL_Event& event) {
    InputState& input = Input::State();
    switch (event.type) {
        case SDL_QUIT: input.QuitRequested = true; break;
        case SDL_KEYDOWN: {
            // A held key sends repeats, which would flip fullscreen back and forth.
            if (event.key.repeat) break;
            SDL_Scancode key = event.key.keysym.scancode;
            bool altEnter = (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) &&
                            (event.key.keysym.mod & KMOD_ALT);
            if (key == SDL_SCANCODE_F11 || altEnter) ToggleFullscreen();
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: input.QuitRequested = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: input.FocusLost = true; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:  // in the browser: the tab is hidden, the phone locked
                    _minimised = true;
                    input.FocusLost = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_EXPOSED:
                    _minimised = false;
                    _pictureLost = true;
                    break;
                // Unlike the cases above, a size change leaves _minimised alone.
                case SDL_WINDOWEVENT_SIZE_CHANGED: _pictureLost = true; break;
                default: break;
            }
            break;
        default: break;
    }
}

bool SdlWindow::IsFullscreen() const {
    // The constant includes the SDL_WINDOW_FULLSCREEN bit, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() {
    if (SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Error(std::string("Cannot switch fullscreen: ") + SDL_GetError());
}

Viewport SdlWindow::DrawableViewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return {width, height};
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(_window);
    // A failed query gives 0, the value SDL itself uses for an unknown rate.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// A window 1280 points wide with 2560 drawable pixels has a scale of 2, so a mouse x of 100 is
// pixel 200.
Vec2 SdlWindow::PointSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace Engine
