#pragma once
// The SDL input of the game window: starts SDL's game controller support, listens to every event
// the window pumps and adds it to Input::State(), with the window's point size kept up to date
// for high-DPI mouse positions. Create it after the window and destroy it before.
#include <filesystem>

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
    // Adds the pad mappings of a gamecontrollerdb.txt (SDL's format, one pad a line) to SDL's own
    // database, for pads SDL does not know; a missing file is no error. Pads plugged in later, or
    // already plugged in, use them at once. Returns how many were added.
    int ReadPadMappings(const std::filesystem::path& file);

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
