#pragma once
// The SDL input of the game window: starts SDL's game controller support, listens to every event
// the window pumps and adds it to Input::State(), with the window's point size kept up to date
// for high-DPI mouse positions. Create it after the window and destroy it before.
#include "engine/graphics/sdl_window.h"
#include "engine/input_sdl/sdl_input.h"

namespace Engine {

class SdlInputSink : public SdlEventSink {
public:
    explicit SdlInputSink(SdlWindow& window);
    SdlInputSink(const SdlInputSink&) = delete;
    SdlInputSink& operator=(const SdlInputSink&) = delete;
    ~SdlInputSink() override;

    void HandleEvent(const SDL_Event& event, const Viewport& viewport) override;
    const SdlInput& Translator() const { return _input; }

private:
    // Holds SDL's game controller subsystem for as long as the translator has controllers open.
    struct ControllerSupport {
        ControllerSupport();
        ~ControllerSupport();
        bool Started = false;
    };

    SdlWindow& _window;
    ControllerSupport _controllers;  // declared before _input, so it outlives it
    SdlInput _input;
};

}  // namespace Engine
