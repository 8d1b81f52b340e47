#include "entities/input_wrapper.h"

#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/world.h"

using Engine::GamepadButton;
using Engine::Input;
using Engine::Key;

InputWrapper& InputWrapper::Instance() {
    if (!_instance) {
        Engine::SceneObject& host = Engine::World::Current().CreateObject("InputWrapper");
        host.AddComponent<InputWrapper>();
    }
    return *_instance;
}

void InputWrapper::OnCreate() { _instance = this; }

void InputWrapper::EnableInput(bool enabled) {
    _enabled = enabled;
    Reset();
}

void InputWrapper::Reset() {
    _virtualLeft = false;
    _virtualRight = false;
    _virtualUp = false;
}

bool InputWrapper::GetRigth() const {
    const bool held = Input::GetKey(Key::Right) || Input::GetKey(Key::D) ||
                      Input::GetPadButton(GamepadButton::DpadRight) || Input::PadStickX() > 0.0f;
    return _enabled && (held || _virtualRight);
}

bool InputWrapper::GetLeft() const {
    const bool held = Input::GetKey(Key::Left) || Input::GetKey(Key::A) ||
                      Input::GetPadButton(GamepadButton::DpadLeft) || Input::PadStickX() < 0.0f;
    return _enabled && (held || _virtualLeft);
}

bool InputWrapper::GetUp() {
    const bool pressed = Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::W) ||
                         Input::GetKeyDown(Key::Up) || Input::GetPadButtonDown(GamepadButton::A);
    const bool up = _enabled && (pressed || _virtualUp);
    _virtualUp = false;
    return up;
}
