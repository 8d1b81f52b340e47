#pragma once
// Turns SDL's events into the frame's input state. The window owns the event pump and hands every
// event to HandleEvent, with the viewport that the window shows the logical screen in.
//
// - Keys go by scancode (their physical place), so an AZERTY keyboard plays like a US one; key
//   repeats are not new presses. The phone's back key arrives as Escape, the keypad's Enter as
//   Enter.
// - The mouse comes in window points; they are scaled to drawable pixels by the window's
//   point size (SetWindowSize, or the last size-changed event) and mapped through the viewport.
// - Fingers are tracked one by one on every touch device, each under an id of its own for the
//   length of its press; SDL's synthetic mouse-from-touch and touch-from-mouse events are dropped,
//   so a tap is one touch and a click is one click.
// - Game controllers plug in and out while running; the first one connected drives the state
//   until it is unplugged, then the next one takes over with nothing held. Every button and axis
//   SDL knows is read; sticks have their y flipped to grow upward.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/screen.h"

namespace Engine {

class SdlInput {
public:
    // Share of the stick's travel around the centre that reads as 0; beyond it the value grows
    // from 0 to 1 at full travel.
    static constexpr float STICK_DEAD_ZONE = 0.25f;

    SdlInput() = default;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    // Closes the game controllers it opened; destroy it before SDL_Quit.
    ~SdlInput();

    // The window's size in points, the unit of SDL's mouse coordinates. Until it is known, a
    // point counts as one drawable pixel.
    void SetWindowSize(int width, int height);

    // Adds one event's effect to the state; events that are not input leave it unchanged.
    void HandleEvent(const SDL_Event& event, const Viewport& viewport, InputState& state);

    // The key at a physical position (the back key and the keypad's Enter fold into Escape and
    // Enter), or nothing for SDL's unknown scancode.
    static std::optional<Key> KeyAt(SDL_Scancode scancode);

    size_t ConnectedGamepadCount() const { return _pads.size(); }

private:
    struct Finger {
        SDL_TouchID Device;
        SDL_FingerID Finger;
        int64_t Id;
    };
    struct Pad {
        SDL_GameController* Controller;
        SDL_JoystickID Instance;
    };
    // How the pad's family labels its buttons, from the type SDL reports for it.
    static PadFamily FamilyOf(SDL_GameController* controller);

    void HandleKey(const SDL_KeyboardEvent& key, InputState& state) const;
    void HandleMouseButton(const SDL_MouseButtonEvent& button, const Viewport& viewport,
                           InputState& state) const;
    void HandleFinger(const SDL_TouchFingerEvent& finger, const Viewport& viewport,
                      InputState& state);
    static Touch* FindTouch(int64_t id, InputState& state);
    static void EndTouch(int64_t id, Vec2 position, InputState& state);
    void HandleWindow(const SDL_WindowEvent& window, InputState& state);
    void AddPad(int deviceIndex, InputState& state);
    void RemovePad(SDL_JoystickID instance, InputState& state);
    void HandlePadButton(const SDL_ControllerButtonEvent& button, InputState& state) const;
    void HandlePadAxis(const SDL_ControllerAxisEvent& axis, InputState& state) const;
    bool IsActivePad(SDL_JoystickID instance) const;
    Vec2 PointsToScreen(float x, float y, const Viewport& viewport) const;

    std::vector<Finger> _fingers;  // fingers that are down now
    int64_t _nextFingerId = 1;
    std::vector<Pad> _pads;  // open controllers; the first drives the state
    int _windowWidth = 0;
    int _windowHeight = 0;
};

}  // namespace Engine
