/*
 * Connects the window's event stream to the shared Input state. Construction starts controller
 * support, registers with the window and installs the switch that turns text input on and off;
 * from then on each event passes through HandleEvent to the SdlInput translator. Destruction
 * removes the switch and the registration before the members go, translator first and controller
 * support last.
 */
#include "engine/input_sdl/sdl_input_sink.h"

#include <string>

#include "engine/input_sdl/browser_text_field.h"
#include "engine/util/log.h"

namespace Engine {

SdlInputSink::ControllerSupport::ControllerSupport() {
    Started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Failing to start is not fatal: keyboard, mouse and touch work without it.
    if (!Started) Log::Info(std::string("No game controller support: ") + SDL_GetError());
}

SdlInputSink::ControllerSupport::~ControllerSupport() {
    if (Started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInputSink::SdlInputSink(SdlWindow& window) : _window(window) {
    _window.AddEventSink(*this);
    // Text arrives only while a text field asks for it; a phone shows its keyboard meanwhile.
    SDL_StopTextInput();
    Input::SetTextInputSwitch([](bool on) {
        if (on) SDL_StartTextInput();
        else SDL_StopTextInput();
        ShowBrowserTextField(on);
    });
}

int SdlInputSink::ReadPadMappings(const std::filesystem::path& file) {
    // The error_code overload turns a failed file check into false instead of an exception.
    std::error_code error;
    if (!_controllers.Started || !std::filesystem::is_regular_file(file, error)) return 0;
    const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0) {
        Log::Error("Pad mappings in " + file.string() + " could not be read: " + SDL_GetError());
        return 0;
    }
    Log::Info("Pad mappings read from " + file.string() + ": " + std::to_string(added));
    return added;
}

SdlInputSink::~SdlInputSink() {
    Input::SetTextInputSwitch(nullptr);
    _window.RemoveEventSink(*this);
}

void SdlInputSink::HandleEvent(const SDL_Event& event, const Viewport& viewport) {
    // Only mouse events carry positions in points; finger positions are shares of the window.
    if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
        event.type == SDL_MOUSEBUTTONUP) {
        Vec2 points = _window.PointSize();
        _input.SetWindowSize(static_cast<int>(points.x), static_cast<int>(points.y));
    }
    _input.HandleEvent(event, viewport, Input::State());
}

}  // namespace Engine
