#pragma once
// The description of an animation state machine, built once in code and shared by every
// Animator that uses it (clones of a template share it too): float and bool parameters with
// their initial values, states that each play a clip of sprite frames, and transitions between
// states on conditions over the parameters.
//
// Building it with a name it does not know (a transition to a missing state, a condition on a
// missing parameter or of the wrong kind) throws std::invalid_argument naming the controller.
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace Engine {

// Sprite frames played at a rate, once (holding the last frame) or in a loop.
struct AnimationClip {
    std::vector<SpritePtr> Frames;
    float FramesPerSecond = 12.0f;
    bool Loop = true;

    // Every frame of the sprite sheet at a resource path ("Images/Player/Run"), left to right;
    // no frames when the picture is missing.
    static AnimationClip FromSheet(std::string_view path, float framesPerSecond, bool loop);
    // The index of the frame shown a number of seconds after the clip started (0 without frames).
    size_t FrameAt(double seconds) const;
};

enum class AnimatorParameterType { Float = 0, Bool = 1 };

enum class ConditionMode { Greater = 0, Less = 1, IsTrue = 2, IsFalse = 3 };

struct AnimatorCondition {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::Greater;
    float Threshold = 0.0f;

    // Holds while the float parameter is strictly greater (less) than the threshold.
    static AnimatorCondition Greater(std::string parameter, float threshold);
    static AnimatorCondition Less(std::string parameter, float threshold);
    // Holds while the bool parameter equals the value.
    static AnimatorCondition Equals(std::string parameter, bool value);
};

class AnimatorController {
public:
    // Marks a transition taken from whichever state is current.
    static constexpr int ANY_STATE = -1;

    struct Parameter {
        std::string Name;
        AnimatorParameterType Type;
        float Initial;  // bools: 0 or 1
    };
    struct State {
        std::string Name;
        AnimationClip Clip;
    };
    struct Condition {
        size_t Parameter;
        ConditionMode Mode;
        float Threshold;
    };
    struct Transition {
        int From;  // a state index or ANY_STATE
        int To;
        std::vector<Condition> Conditions;  // all must hold; none: always
    };

    explicit AnimatorController(std::string name) : _name(std::move(name)) {}

    void AddFloat(std::string name, float initial = 0.0f);
    void AddBool(std::string name, bool initial = false);
    // The first state added is the one an Animator starts in.
    void AddState(std::string name, AnimationClip clip);
    // A transition from a state (or from any state other than the target, with ANY_STATE_NAME).
    void AddTransition(const std::string& from, const std::string& to,
                       const std::vector<AnimatorCondition>& conditions);
    static constexpr const char* ANY_STATE_NAME = "Any State";

    const std::string& Name() const { return _name; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    std::optional<size_t> ParameterIndex(std::string_view name) const;
    std::optional<size_t> StateIndex(std::string_view name) const;

    // The state to go to from a state with these parameter values: the first transition whose
    // conditions hold, those from any state before the state's own, in the order added;
    // nullopt to stay.
    std::optional<size_t> NextState(size_t current, const std::vector<float>& values) const;

    // Writes one error line the first time a name is asked for that is not a parameter of the
    // expected kind; later asks for it stay quiet.
    void ReportUnknown(std::string_view name, AnimatorParameterType expected) const;

private:
    void AddParameter(std::string name, AnimatorParameterType type, float initial);
    Condition Resolve(const AnimatorCondition& condition) const;
    [[noreturn]] void Fail(const std::string& message) const;

    std::string _name;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    mutable std::set<std::string, std::less<>> _reported;
};

}  // namespace Engine
