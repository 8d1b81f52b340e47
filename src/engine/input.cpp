#include "engine/input.h"

#include <algorithm>

namespace Engine {

void InputState::ClearFrameEvents() {
    KeysDown.reset();
    KeysUp.reset();
    MouseDown.reset();
    MouseUp.reset();
    PadDown.reset();
    std::erase_if(Touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : Touches) touch.Began = false;
    FocusLost = false;
    Text.clear();
}

void Input::StartTextInput() {
    _textInputActive = true;
    if (_textInputSwitch) _textInputSwitch(true);
}

void Input::StopTextInput() {
    _textInputActive = false;
    if (_textInputSwitch) _textInputSwitch(false);
}

void Input::SetTextInputSwitch(std::function<void(bool)> onSwitch) {
    _textInputSwitch = std::move(onSwitch);
}

void InputState::Press(Key key) {
    size_t i = static_cast<size_t>(key);
    if (!KeysHeld[i]) KeysDown[i] = true;
    KeysHeld[i] = true;
    LastDevice = Device::Keyboard;
}

void InputState::Release(Key key) {
    size_t i = static_cast<size_t>(key);
    if (KeysHeld[i]) KeysUp[i] = true;
    KeysHeld[i] = false;
}

void InputState::PressMouse(MouseButton button, Vec2 position) {
    size_t i = static_cast<size_t>(button);
    Pointer = position;
    if (!MouseHeld[i]) MouseDown[i] = true;
    MouseHeld[i] = true;
    LastDevice = Device::Pointer;
}

void InputState::ReleaseMouse(MouseButton button, Vec2 position) {
    size_t i = static_cast<size_t>(button);
    Pointer = position;
    if (MouseHeld[i]) MouseUp[i] = true;
    MouseHeld[i] = false;
}

void InputState::Take(Key key) { KeysDown[static_cast<size_t>(key)] = false; }

void InputState::Take(GamepadButton button) { PadDown[static_cast<size_t>(button)] = false; }

InputState& Input::State() {
    static InputState state;
    return state;
}

}  // namespace Engine
