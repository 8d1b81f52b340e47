/*
 * Turns presses and releases into per-frame input state, with one shared InputState behind Input.
 * Held bits last until a release, while down and up bits mark a change and last until
 * ClearFrameEvents, so that call must come after the frame's readers. Text entry sits on top: its
 * editing keys are ordinary keys, looked up by scancode and answered only while entry is active.
 */
#include "engine/input.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

// The text field's own keys, by scancode in the order of TextEdit (the input layer folds the
// keypad's Enter into Enter): Backspace, Enter, Delete, Left, Right, Home, End, and V of Ctrl+V.
constexpr Key EDIT_KEYS[] = {Key{42}, Key{40}, Key{76}, Key{80},
                             Key{79}, Key{74}, Key{77}, Key{25}};
constexpr Key LEFT_CTRL{224};
constexpr Key RIGHT_CTRL{228};

Key EditKey(TextEdit edit) { return EDIT_KEYS[static_cast<size_t>(edit)]; }

// The bit of a key that a state can hold, or nothing.
std::optional<size_t> KeyBit(Key key) {
    const auto bit = static_cast<size_t>(key);
    if (key == Key::None || bit >= KEY_COUNT) return std::nullopt;
    return bit;
}

}  // namespace

void InputState::ClearFrameEvents() {
    KeysDown.reset();
    KeysUp.reset();
    MouseDown.reset();
    MouseUp.reset();
    PadDown.reset();
    std::erase_if(Touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : Touches) touch.Began = false;
    FocusLost = false;
    Wheel = 0.0f;
    Text.clear();
    DroppedFiles.clear();
    DroppedTexts.clear();
}

void Input::StartTextInput() {
    _textInputActive = true;
    if (_textInputSwitch) _textInputSwitch(true);
}

void Input::StopTextInput() {
    _textInputActive = false;
    if (_textInputSwitch) _textInputSwitch(false);
}

bool Input::GetTextEditDown(TextEdit edit) {
    // Only Paste needs Ctrl; for the other edits the first test is already true, so chord never
    // holds them back.
    const bool chord = edit != TextEdit::Paste || GetKey(LEFT_CTRL) || GetKey(RIGHT_CTRL);
    return _textInputActive && chord && GetKeyDown(EditKey(edit));
}

void Input::TakeTextEdit(TextEdit edit) { State().Take(EditKey(edit)); }

void Input::SetTextInputSwitch(std::function<void(bool)> onSwitch) {
    _textInputSwitch = std::move(onSwitch);
}

void InputState::Press(Key key) {
    std::optional<size_t> i = KeyBit(key);
    if (!i) return;
    // Tested before the held bit is set, so a repeated press of a held key gives no second down
    // event.
    if (!KeysHeld[*i]) KeysDown[*i] = true;
    KeysHeld[*i] = true;
    LastDevice = Device::Keyboard;
}

void InputState::Release(Key key) {
    std::optional<size_t> i = KeyBit(key);
    if (!i) return;
    // A press and release within one frame leave both event bits set though the key is no longer
    // held.
    if (KeysHeld[*i]) KeysUp[*i] = true;
    KeysHeld[*i] = false;
}

void InputState::PressMouse(MouseButton button, Vec2 position) {
    size_t i = static_cast<size_t>(button);
    Pointer = position;
    if (!MouseHeld[i]) MouseDown[i] = true;
    MouseHeld[i] = true;
    LastDevice = MouseIsTouch ? Device::Touch : Device::Mouse;
}

void InputState::ReleaseMouse(MouseButton button, Vec2 position) {
    size_t i = static_cast<size_t>(button);
    Pointer = position;
    if (MouseHeld[i]) MouseUp[i] = true;
    MouseHeld[i] = false;
}

void InputState::Take(Key key) {
    // Only the down bit goes, so a later Press of the still held key does not raise it again.
    if (std::optional<size_t> i = KeyBit(key)) KeysDown[*i] = false;
}

void InputState::Take(GamepadButton button) {
    if (const auto bit = static_cast<size_t>(button); bit < PadDown.size()) PadDown[bit] = false;
}

InputState& Input::State() {
    static InputState state;
    return state;
}

}  // namespace Engine
