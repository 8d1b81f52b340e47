/*
 * Builds the state machine description that Animators share and answers which state follows. The
 * Add methods check names at once, so parameters and states must be added before the transitions
 * that mention them. Resolve turns condition names into indexes, and NextState works on those
 * indexes with values the caller passes in, so playback state stays outside the controller.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/util/log.h"

namespace Engine {
namespace {

const char* KindName(AnimatorParameterType type) {
    return type == AnimatorParameterType::Float ? "float" : "bool";
}

// The mode alone fixes which parameter kind a condition needs; Resolve rejects a mismatch.
AnimatorParameterType KindOf(ConditionMode mode) {
    return mode == ConditionMode::Greater || mode == ConditionMode::Less
               ? AnimatorParameterType::Float
               : AnimatorParameterType::Bool;
}

// Bools arrive as 0 or 1 in the same float list. Comparisons are strict: a value of 0.5 against a
// threshold of 0.5 satisfies neither Greater nor Less.
bool Holds(const AnimatorController::Condition& condition, float value) {
    switch (condition.Mode) {
        case ConditionMode::Greater: return value > condition.Threshold;
        case ConditionMode::Less: return value < condition.Threshold;
        case ConditionMode::IsTrue: return value != 0.0f;
        case ConditionMode::IsFalse: return value == 0.0f;
    }
    return false;
}

template <class Item>
std::optional<size_t> IndexByName(const std::vector<Item>& items, std::string_view name) {
    auto found = std::find_if(items.begin(), items.end(),
                              [&](const Item& item) { return item.Name == name; });
    if (found == items.end()) return std::nullopt;
    return static_cast<size_t>(found - items.begin());
}

}  // namespace

AnimationClip AnimationClip::FromSheet(std::string_view path, float framesPerSecond, bool loop) {
    return {Sprites::LoadSheet(path), framesPerSecond, loop};
}

size_t AnimationClip::FrameAt(double seconds) const {
    // Written as negated comparisons so that NaN also ends here; a NaN or negative number must not
    // reach the casts to size_t below.
    if (Frames.empty() || !(FramesPerSecond > 0.0f) || !(seconds > 0.0)) return 0;
    double frame = std::floor(seconds * FramesPerSecond);
    double count = static_cast<double>(Frames.size());
    // With 4 frames at 12 per second, 0.5 seconds gives frame 6: looping wraps it to 2, playing
    // once holds it at 3. Wrapping or clamping happens in double, before the cast, so a long time
    // cannot overflow the index.
    if (Loop) return static_cast<size_t>(std::fmod(frame, count));
    return static_cast<size_t>(std::min(frame, count - 1.0));
}

AnimatorCondition AnimatorCondition::Greater(std::string parameter, float threshold) {
    return {std::move(parameter), ConditionMode::Greater, threshold};
}

AnimatorCondition AnimatorCondition::Less(std::string parameter, float threshold) {
    return {std::move(parameter), ConditionMode::Less, threshold};
}

AnimatorCondition AnimatorCondition::Equals(std::string parameter, bool value) {
    // The wanted value is folded into the mode, and Holds ignores the threshold for both bool
    // modes.
    return {std::move(parameter), value ? ConditionMode::IsTrue : ConditionMode::IsFalse, 0.0f};
}

// Never returns, so callers can dereference an optional right after testing it.
void AnimatorController::Fail(const std::string& message) const {
    throw std::invalid_argument("Animator controller " + _name + ": " + message);
}

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float initial) {
    // Floats and bools share one namespace, so a name cannot be used once for each kind.
    if (ParameterIndex(name)) Fail("the parameter \"" + name + "\" is declared twice");
    _parameters.push_back({std::move(name), type, initial});
}

void AnimatorController::AddFloat(std::string name, float initial) {
    AddParameter(std::move(name), AnimatorParameterType::Float, initial);
}

void AnimatorController::AddBool(std::string name, bool initial) {
    AddParameter(std::move(name), AnimatorParameterType::Bool, initial ? 1.0f : 0.0f);
}

void AnimatorController::AddState(std::string name, AnimationClip clip) {
    // The wildcard name is reserved because AddTransition would take it for any state, leaving a
    // real state of that name unreachable as a source.
    if (name == ANY_STATE_NAME || StateIndex(name))
        Fail("the state \"" + name + "\" is declared twice");
    _states.push_back({std::move(name), std::move(clip)});
}

AnimatorController::Condition AnimatorController::Resolve(
    const AnimatorCondition& condition) const {
    std::optional<size_t> index = ParameterIndex(condition.Parameter);
    AnimatorParameterType kind = KindOf(condition.Mode);
    if (!index || _parameters[*index].Type != kind)
        Fail("a transition tests \"" + condition.Parameter + "\", which is not a " +
             KindName(kind) + " parameter");
    // The index stays right because parameters are only ever appended.
    return {*index, condition.Mode, condition.Threshold};
}

void AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                       const std::vector<AnimatorCondition>& conditions) {
    std::optional<size_t> target = StateIndex(to);
    if (!target) Fail("a transition goes to \"" + to + "\", which is not a state");
    int source = ANY_STATE;
    if (from != ANY_STATE_NAME) {
        std::optional<size_t> index = StateIndex(from);
        if (!index) Fail("a transition starts at \"" + from + "\", which is not a state");
        source = static_cast<int>(*index);
    }
    Transition transition{source, static_cast<int>(*target), {}};
    for (const AnimatorCondition& condition : conditions)
        transition.Conditions.push_back(Resolve(condition));
    // Appended only after every name has resolved, so a throw leaves the transition list as it
    // was.
    _transitions.push_back(std::move(transition));
}

std::optional<size_t> AnimatorController::ParameterIndex(std::string_view name) const {
    return IndexByName(_parameters, name);
}

std::optional<size_t> AnimatorController::StateIndex(std::string_view name) const {
    return IndexByName(_states, name);
}

std::optional<size_t> AnimatorController::NextState(size_t current,
                                                    const std::vector<float>& values) const {
    auto taken = [&](const Transition& transition) {
        // With no conditions all_of is true, so such a transition is taken at the first check that
        // reaches it. The at() throws std::out_of_range if the caller's values are fewer than the
        // parameters used.
        return std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                           [&](const Condition& condition) {
                               return Holds(condition, values.at(condition.Parameter));
                           });
    };
    // The first pass looks only at any-state transitions, so one of them wins over the state's own
    // even when it was added later.
    for (int pass = 0; pass < 2; ++pass) {
        int from = pass == 0 ? ANY_STATE : static_cast<int>(current);
        for (const Transition& transition : _transitions) {
            // Skipping transitions to the current state keeps an any-state transition whose
            // conditions go on holding from restarting its clip every frame.
            if (transition.From != from || static_cast<size_t>(transition.To) == current) continue;
            if (taken(transition)) return static_cast<size_t>(transition.To);
        }
    }
    return std::nullopt;
}

void AnimatorController::ReportUnknown(std::string_view name,
                                       AnimatorParameterType expected) const {
    // The kind is part of the key, so asking for one name as float and as bool gives a line each.
    // The set belongs to the controller, so Animators sharing it do not repeat each other's
    // errors.
    std::string key = std::string(KindName(expected)) + ":" + std::string(name);
    if (!_reported.insert(key).second) return;
    Log::Error("Animator controller " + _name + " has no " + KindName(expected) + " parameter \"" +
               std::string(name) + "\"; setting it does nothing");
}

}  // namespace Engine
