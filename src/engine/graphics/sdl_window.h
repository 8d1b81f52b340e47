#pragma once
// The desktop window: an SDL window with its renderer, resizable, high-DPI aware, vsync when the
// display offers it, desktop fullscreen toggled by F11 and by Alt+Enter. It owns the SDL event
// pump: every event goes to the registered sinks (the SDL input service is one). Closing the
// window sets InputState::QuitRequested; losing focus sets InputState::FocusLost.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/screen.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace Engine {

// Receives every SDL event the window pumps, with the viewport of the drawable area (pixels).
// Mouse positions in events are in window points: scale them by the drawable size over
// SdlWindow::PointSize() before viewport.WindowToScreen (they are equal without high DPI).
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
    // The window class (X11's WM_CLASS, Wayland's app id) by which a dock matches the window to
    // its desktop entry's StartupWMClass; empty for SDL's own, the program's file name. The
    // environment's SDL_VIDEO_X11_WMCLASS and SDL_VIDEO_WAYLAND_WMCLASS still win.
    std::string ClassName;
    // The window's icon, a PNG file; none when empty (an unreadable file: an error line).
    std::filesystem::path IconFile;
};

class SdlWindow {
public:
    // Opens the window; std::runtime_error with SDL's message when it cannot, and when there is
    // no display to show it on (SDL would fall back to drawing off screen) unless the
    // environment's SDL_VIDEODRIVER asked for such a driver.
    explicit SdlWindow(const WindowOptions& options = {});
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // The sink must outlive its registration.
    void AddEventSink(SdlEventSink& sink);
    void RemoveEventSink(SdlEventSink& sink);
    // Hands every pending event to the sinks and handles the window's own keys and states.
    void PumpEvents();
    // Whether events wait to be pumped.
    bool HasEventsWaiting() const;
    // Blocks until an event arrives or the timeout passes (while minimised), then pumps.
    void WaitEvents(int timeoutMilliseconds);

    bool IsMinimised() const { return _minimised; }
    bool IsFullscreen() const;
    void ToggleFullscreen();
    bool HasVSync() const { return _vsync; }
    // Shows the drawn frame.
    void Present();
    // Whether a frame was shown since the last call.
    bool TakePresented();
    // Whether a frame was shown since the last TakePresented, which it leaves as it is.
    bool PresentedSinceTaken() const { return _presented; }
    // Whether the window may have lost the frame it showed (exposed, resized, restored) since the
    // last call, so that the next frame must be drawn even if nothing in it changed.
    bool TakePictureLost();
    // Whether the window draws with SDL's software renderer (see renderer_choice.h).
    bool IsSoftwareRenderer() const { return _software; }
    // The display's refresh rate (frames a second; 0 or less when the display does not say).
    int RefreshRate() const;
    // The logical screen inside the drawable area (pixels; larger than points on high-DPI).
    Viewport DrawableViewport() const;
    // The window's size in points, the unit of mouse event positions.
    Vec2 PointSize() const;

    SDL_Window* Handle() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

private:
    void SetIcon(const std::filesystem::path& file);
    void Dispatch(const SDL_Event& event);
    void HandleOwnEvent(const SDL_Event& event);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _vsync = false;
    bool _software = false;
    bool _minimised = false;
    bool _presented = false;
    bool _pictureLost = true;
    std::vector<SdlEventSink*> _sinks;
};

}  // namespace Engine
