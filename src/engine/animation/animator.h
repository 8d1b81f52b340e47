#pragma once
// An animation state machine on a scene object: it plays the clip of its current state on the
// SpriteRenderer of the same object and follows the controller's transitions as the parameters
// change. After every frame's updates (LateUpdate) it takes at most one transition whose
// conditions hold (the new state starts at its first frame), otherwise it advances the current
// clip by the frame's scaled time, so a time scale of 0 freezes it.
//
// Parameters are set by name; a name the controller does not have (or of the other kind) is
// ignored, with one error line per name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/component.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/handle.h"

namespace Engine {

class Animator : public Component {
    SKIPMOOR_COMPONENT(Animator)
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Starts over in the controller's first state with its initial parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    // The value of a parameter; 0 or false for a name it does not have.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // The current state's name ("" without a controller or states), the seconds spent in it and
    // the frame of its clip shown.
    const std::string& CurrentState() const;
    // The current state's place among the controller's States() (0 without states).
    size_t CurrentStateIndex() const { return _state; }
    double StateTime() const { return _time; }
    size_t CurrentFrame() const;

    void Start() override;
    void LateUpdate() override;

private:
    float* Value(std::string_view name, AnimatorParameterType type);
    const float* Value(std::string_view name, AnimatorParameterType type) const;
    void ShowFrame();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _values;  // by parameter index; bools are 0 or 1
    size_t _state = 0;
    double _time = 0.0;
    Ref<SpriteRenderer> _renderer;
};

}  // namespace Engine
