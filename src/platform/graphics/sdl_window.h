#pragma once
// The desktop window: an SDL window with its renderer, resizable, high-DPI aware, vsync when the
// display offers it, desktop fullscreen toggled by F11 and by Alt+Enter. It owns the SDL event
// pump: every event goes to the registered sinks (the SDL input service is one). Closing the
// window sets InputState::QuitRequested; losing focus sets InputState::FocusLost.
#include <memory>
#include <string>
#include <vector>

#include "platform/screen.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

// Receives every SDL event the window pumps. The viewport is measured in the units of the
// events' own coordinates (window points), so viewport.WindowToScreen(event position) is the
// logical screen position; touch positions are fractions of the window (times WindowWidth and
// WindowHeight first).
class SdlEventSink {
public:
    virtual ~SdlEventSink() = default;
    virtual void HandleEvent(const SDL_Event& event, const Viewport& viewport) = 0;
};

struct WindowOptions {
    std::string Title = "Skipmoor";
    int Width = 1280;  // window points
    int Height = 720;
    bool Fullscreen = false;
    bool VSync = true;
};

class SdlWindow {
public:
    // Opens the window; std::runtime_error with SDL's message when it cannot.
    explicit SdlWindow(const WindowOptions& options = {});
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // The sink must outlive its registration.
    void AddEventSink(SdlEventSink& sink);
    void RemoveEventSink(SdlEventSink& sink);
    // Hands every pending event to the sinks and handles the window's own keys and states.
    void PumpEvents();
    // Blocks until an event arrives or the timeout passes (while minimised), then pumps.
    void WaitEvents(int timeoutMilliseconds);

    bool IsMinimised() const { return _minimised; }
    bool IsFullscreen() const;
    void ToggleFullscreen();
    bool HasVSync() const { return _vsync; }
    // The logical screen inside the drawable area (pixels; larger than points on high-DPI).
    Viewport DrawableViewport() const;
    // The same mapping in window points, the units of mouse events.
    Viewport EventViewport() const;

    SDL_Window* Handle() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    void Dispatch(const SDL_Event& event);
    void HandleOwnEvent(const SDL_Event& event);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _vsync = false;
    bool _minimised = false;
    std::vector<SdlEventSink*> _sinks;
};

}  // namespace Engine
