#include "entities/input_wrapper.h"

#include "engine/scene_object.h"
#include "engine/world.h"
#include "game_core/game_actions.h"

using Skipmoor::Action;
namespace Controls = Skipmoor::Controls;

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
    return _enabled && (Controls::Held(Action::RunRight) || _virtualRight);
}

bool InputWrapper::GetLeft() const {
    return _enabled && (Controls::Held(Action::RunLeft) || _virtualLeft);
}

bool InputWrapper::GetUp() {
    const bool up = _enabled && (Controls::Down(Action::Jump) || _virtualUp);
    _virtualUp = false;
    return up;
}
