/*
 * Answers the three control queries on demand from live actions and on-screen flags, with auto-run
 * as an extra source for left and right. Update stores the last direction that was held alone, and
 * EnableInput and Reset forget it.
 */
#include "entities/input_wrapper.h"

#include "engine/scene_object.h"
#include "engine/world.h"
#include "game_core/game_actions.h"

using Skipmoor::Action;
namespace Controls = Skipmoor::Controls;

InputWrapper& InputWrapper::Instance() {
    if (!_instance) {
        Engine::SceneObject& host = Engine::World::Current().CreateObject("InputWrapper");
        // OnCreate has to run within this call, since it fills the _instance that is returned
        // below.
        host.AddComponent<InputWrapper>();
    }
    return *_instance;
}

void InputWrapper::OnCreate() { _instance = this; }

void InputWrapper::Update() {
    if (!AutoRun || !_enabled) return;
    const bool right = Controls::Held(Action::RunRight) || _virtualRight;
    const bool left = Controls::Held(Action::RunLeft) || _virtualLeft;
    // With both sides or neither held, the stored direction stays as it was.
    if (right != left) _runOn = right ? 1 : -1;
}

void InputWrapper::EnableInput(bool enabled) {
    _enabled = enabled;
    Reset();
}

void InputWrapper::Reset() {
    _virtualLeft = false;
    _virtualRight = false;
    _virtualUp = false;
    _runOn = 0;
}

bool InputWrapper::GetRigth() const {
    // A stored run to the right gives way as soon as left is held, even before Update has replaced
    // the direction.
    return _enabled && (Controls::Held(Action::RunRight) || _virtualRight ||
                        (AutoRun && _runOn > 0 && !GetLeft()));
}

bool InputWrapper::GetLeft() const {
    return _enabled && (Controls::Held(Action::RunLeft) || _virtualLeft || (AutoRun && _runOn < 0));
}

bool InputWrapper::GetUp() {
    const bool up = _enabled && (Controls::Down(Action::Jump) || _virtualUp);
    _virtualUp = false;
    return up;
}
