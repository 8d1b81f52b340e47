#pragma once
// Input of the current frame: keys by physical position (so AZERTY keyboards work), mouse
// buttons, the pointer, touches with several fingers at once, and one gamepad. A device service
// adds to the state at the start of each frame; headless runs and tests script it directly
// between frames. Each frame sees what went down since the previous frame ended.
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace Engine {

// A key by its physical place: the USB usage number that SDL calls a scancode (4 is the key
// right of Caps Lock, A on a US layout), so an AZERTY keyboard plays like a US one. Every key of
// the keyboard has one; None is no key. Names come from engine/actions/key_names.h, the one table
// of key names; game code binds keys to actions there and never names a key itself.
enum class Key : uint16_t { None = 0 };
inline constexpr size_t KEY_COUNT = 512;  // every scancode is below this

// A game controller's buttons and axes, numbered as SDL numbers them.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Misc,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    Count
};
// Sticks from -1 to 1 (x to the right, y upward), triggers from 0 to 1.
// How a pad's family labels its face buttons, as SDL reports the pad's type: letters where A is
// the bottom one (Xbox and most others), shapes (PlayStation: cross, circle, square, triangle), or
// the letters of Nintendo's pads, where the bottom button reads B.
enum class PadFamily { Letters, Shapes, Nintendo };

enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// What a text field does with an editing key while text entry is on: Backspace erases before
// the cursor and Delete after it, Enter submits, the arrows, Home and End move the cursor, and
// Ctrl+V pastes.
enum class TextEdit { Erase, Submit, Delete, Left, Right, Home, End, Paste };

enum class MouseButton { Left, Right, Middle, Count };

struct Touch {
    int64_t FingerId = 0;
    Vec2 Position;       // logical screen coordinates
    bool Began = false;  // touched down during this frame
    bool Ended = false;  // lifted during this frame (still listed for this one frame)
};

// The whole input of one frame.
struct InputState {
    std::bitset<KEY_COUNT> KeysHeld, KeysDown, KeysUp;
    std::bitset<static_cast<size_t>(MouseButton::Count)> MouseHeld, MouseDown, MouseUp;
    Vec2 Pointer;  // logical screen coordinates of the mouse
    // Notches the mouse wheel turned during the frame: positive away from the user (up), negative
    // towards; a touchpad's scroll gives fractions.
    float Wheel = 0.0f;
    std::vector<Touch> Touches;
    bool GamepadConnected = false;
    PadFamily PadLabels = PadFamily::Letters;  // of the pad that drives PadHeld
    std::bitset<static_cast<size_t>(GamepadButton::Count)> PadHeld, PadDown;
    // Each axis with its dead zone applied: 0 inside it, growing to 1 (or -1) at full travel.
    std::array<float, static_cast<size_t>(PadAxis::Count)> PadAxes{};
    // The platform asks the game to stop (window closed), to pause (focus lost), or to go back
    // (a phone's back key, delivered as Escape too).
    bool QuitRequested = false;
    bool FocusLost = false;
    // The device that was used last: the on-screen controls show only while it is a touch
    // screen (a finger, never the mouse SDL makes of one), and the menu's focus frame only while
    // it is a keyboard or pad. Every run starts on the mouse.
    enum class Device { Mouse, Touch, Keyboard, Gamepad } LastDevice = Device::Mouse;
    // For a touch screen the system reports as a mouse: its presses count as touches.
    bool MouseIsTouch = false;
    // Text typed during the frame (UTF-8), while text entry is on (Input::StartTextInput).
    std::string Text;
    // The paths of files dropped on the window during the frame, and the texts (UTF-8).
    std::vector<std::string> DroppedFiles, DroppedTexts;

    // Called by the world at the end of every frame: what went down or up belonged to that frame.
    void ClearFrameEvents();
    // A mouse or a finger was used last (the menus show no focus frame).
    bool PointerLast() const { return LastDevice == Device::Mouse || LastDevice == Device::Touch; }
    // Scripted input (tests, tools): holding a key that was not held also makes it go down. A
    // value of KEY_COUNT or more is no key and changes nothing.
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
    // False for Key::None and for values that are no key.
    static bool GetKey(Key key) { return Bit(State().KeysHeld, key); }
    static bool GetKeyDown(Key key) { return Bit(State().KeysDown, key); }
    static bool GetKeyUp(Key key) { return Bit(State().KeysUp, key); }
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
    // An editing key went down in this frame while text entry is on (the keys are the text
    // field's, whatever the game binds them to).
    static bool GetTextEditDown(TextEdit edit);
    // The editing key's press is the text field's: it went down for nothing else in this frame.
    static void TakeTextEdit(TextEdit edit);
    static void SetTextInputSwitch(std::function<void(bool)> onSwitch);
    static bool GetPadButton(GamepadButton b) { return State().PadHeld[Index(b)]; }
    static bool GetPadButtonDown(GamepadButton b) { return State().PadDown[Index(b)]; }
    static float PadAxisValue(PadAxis axis) { return State().PadAxes[Index(axis)]; }

private:
    template <class E>
    static size_t Index(E value) {
        return static_cast<size_t>(value);
    }
    static bool Bit(const std::bitset<KEY_COUNT>& bits, Key key) {
        return Index(key) < KEY_COUNT && bits[Index(key)];
    }
    static inline bool _textInputActive = false;
    static inline std::function<void(bool)> _textInputSwitch;
};

}  // namespace Engine
