#pragma once
// Input of the current frame: keys by physical position (so AZERTY keyboards work), mouse
// buttons, the pointer, touches with several fingers at once, and one gamepad. A device service
// adds to the state at the start of each frame; headless runs and tests script it directly
// between frames. Each frame sees what went down since the previous frame ended.
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace Engine {

// Physical keys, named after their place on a US layout.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    Escape,
    Backspace,
    Tab,
    A,
    D,
    S,
    W,
    P,
    F3,
    F11,
    F12,
    AltLeft,
    AltRight,
    Count
};

enum class GamepadButton { A, B, X, Y, Start, Back, DpadLeft, DpadRight, DpadUp, DpadDown, Count };

enum class MouseButton { Left, Right, Middle, Count };

struct Touch {
    int64_t FingerId = 0;
    Vec2 Position;       // logical screen coordinates
    bool Began = false;  // touched down during this frame
    bool Ended = false;  // lifted during this frame (still listed for this one frame)
};

// The whole input of one frame.
struct InputState {
    std::bitset<static_cast<size_t>(Key::Count)> KeysHeld, KeysDown, KeysUp;
    std::bitset<static_cast<size_t>(MouseButton::Count)> MouseHeld, MouseDown, MouseUp;
    Vec2 Pointer;  // logical screen coordinates of the mouse
    std::vector<Touch> Touches;
    bool GamepadConnected = false;
    std::bitset<static_cast<size_t>(GamepadButton::Count)> PadHeld, PadDown;
    float PadStickX = 0.0f;  // left stick, -1 (left) to 1 (right), dead zone applied
    // The platform asks the game to stop (window closed), to pause (focus lost), or to go back
    // (a phone's back key, delivered as Escape too).
    bool QuitRequested = false;
    bool FocusLost = false;
    // The device that was used last: the on-screen controls fade while it is a keyboard or pad.
    enum class Device { Pointer, Keyboard, Gamepad } LastDevice = Device::Pointer;
    // Text typed during the frame (UTF-8), while text entry is on (Input::StartTextInput).
    std::string Text;

    // Called by the world at the end of every frame: what went down or up belonged to that frame.
    void ClearFrameEvents();
    // Scripted input (tests, tools): holding a key that was not held also makes it go down.
    void Press(Key key);
    void Release(Key key);
    void PressMouse(MouseButton button, Vec2 position);
    void ReleaseMouse(MouseButton button, Vec2 position);
    // A press that a menu has used: for the rest of the frame it did not go down for anyone
    // else (a gamepad's A that pressed Play is no jump). The key or button stays held.
    void Take(Key key);
    void Take(GamepadButton button);
};

class Input {
public:
    static InputState& State();
    static bool GetKey(Key key) { return State().KeysHeld[Index(key)]; }
    static bool GetKeyDown(Key key) { return State().KeysDown[Index(key)]; }
    static bool GetKeyUp(Key key) { return State().KeysUp[Index(key)]; }
    static bool GetMouseButton(MouseButton b) { return State().MouseHeld[Index(b)]; }
    static bool GetMouseButtonDown(MouseButton b) { return State().MouseDown[Index(b)]; }
    static bool GetMouseButtonUp(MouseButton b) { return State().MouseUp[Index(b)]; }
    static Vec2 PointerPosition() { return State().Pointer; }
    static const std::vector<Touch>& Touches() { return State().Touches; }
    // Text entry for a text field: typed text arrives in State().Text, and a phone shows its
    // on-screen keyboard until StopTextInput. The device service installs the switch.
    static void StartTextInput();
    static void StopTextInput();
    static bool TextInputActive() { return _textInputActive; }
    static void SetTextInputSwitch(std::function<void(bool)> onSwitch);
    static bool GetPadButton(GamepadButton b) { return State().PadHeld[Index(b)]; }
    static bool GetPadButtonDown(GamepadButton b) { return State().PadDown[Index(b)]; }
    static float PadStickX() { return State().PadStickX; }

private:
    template <class E>
    static size_t Index(E value) {
        return static_cast<size_t>(value);
    }
    static inline bool _textInputActive = false;
    static inline std::function<void(bool)> _textInputSwitch;
};

}  // namespace Engine
