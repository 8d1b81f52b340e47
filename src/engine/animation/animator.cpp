/*
 * Plays a shared, read-only controller's clips on a SpriteRenderer. The controller holds the
 * description, while each Animator keeps its own parameter values, state index and clock. Setters
 * write the values, LateUpdate passes them to NextState and either switches state or advances the
 * clock, and ShowFrame turns state and time into a sprite.
 */
#include "engine/animation/animator.h"

#include "engine/scene_object.h"
#include "engine/time.h"

namespace Engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Values are copied in the order of Parameters(), so one index serves both lists. A parameter
    // added to the controller afterwards has no slot here, so finish the controller first.
    _values.clear();
    if (_controller)
        for (const auto& parameter : _controller->Parameters())
            _values.push_back(parameter.Initial);
    _state = 0;
    _time = 0.0;
}

const float* Animator::Value(std::string_view name, AnimatorParameterType type) const {
    if (!_controller) return nullptr;
    std::optional<size_t> index = _controller->ParameterIndex(name);
    // A wrong kind counts as missing, so SetFloat cannot put 0.5 into a bool's slot.
    if (!index || _controller->Parameters()[*index].Type != type) {
        _controller->ReportUnknown(name, type);
        return nullptr;
    }
    return &_values[*index];
}

float* Animator::Value(std::string_view name, AnimatorParameterType type) {
    // The cast only removes constness added for the shared lookup; this object itself is not
    // const.
    return const_cast<float*>(static_cast<const Animator&>(*this).Value(name, type));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (float* slot = Value(name, AnimatorParameterType::Float)) *slot = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (float* slot = Value(name, AnimatorParameterType::Bool)) *slot = value ? 1.0f : 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const float* slot = Value(name, AnimatorParameterType::Float);
    return slot ? *slot : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const float* slot = Value(name, AnimatorParameterType::Bool);
    return slot && *slot != 0.0f;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    if (!_controller || _controller->States().empty()) return none;
    return _controller->States()[_state].Name;
}

size_t Animator::CurrentFrame() const {
    if (!_controller || _controller->States().empty()) return 0;
    return _controller->States()[_state].Clip.FrameAt(_time);
}

void Animator::Start() { ShowFrame(); }

void Animator::LateUpdate() {
    if (!_controller || _controller->States().empty()) return;
    if (std::optional<size_t> next = _controller->NextState(_state, _values)) {
        _state = *next;
        // A switching frame adds no delta time, so the new clip shows its frame 0 first.
        _time = 0.0;
    } else {
        _time += Time::DeltaTime();
    }
    ShowFrame();
}

void Animator::ShowFrame() {
    if (!_controller || _controller->States().empty()) return;
    if (!_renderer) _renderer = Owner().GetComponent<SpriteRenderer>();
    SpriteRenderer* renderer = _renderer.Get();
    const AnimationClip& clip = _controller->States()[_state].Clip;
    // FrameAt answers 0 for an empty clip too, so emptiness must be tested before indexing.
    if (!renderer || clip.Frames.empty()) return;
    renderer->SetSprite(clip.Frames[clip.FrameAt(_time)]);
}

}  // namespace Engine
