#pragma once
// The game's three controls, run right, run left and jump, merged by "or" from the actions of the
// same names (keys, pad buttons and the stick as the binding table binds them: the arrows, A and
// D, Space and Up, the d-pad, the left stick and the pad's A by default) and the on-screen
// buttons that VirtualInputPanel reports. Left and right are held states; jump is an edge: the
// frame in which a jump key or button went down, or an on-screen press that the first GetUp()
// after it consumes.
#include <utility>

#include "engine/component.h"
#include "engine/handle.h"

class InputWrapper : public Engine::Component {
    SKIPMOOR_COMPONENT(InputWrapper)
public:
    // The wrapper of the current scene, made on first use (a fresh one after a scene change).
    static InputWrapper& Instance();
    // Trades the wrapper in use with one kept for a world beside the running one.
    static void ExchangeInstance(Engine::Ref<InputWrapper>& other) { std::swap(_instance, other); }

    void OnCreate() override;
    // Keeps the direction of auto-run.
    void Update() override;

    // The auto-run assist, which the gameplay scene switches on from the player's options: the
    // character runs on in the last direction pressed until the other one is pressed (or the
    // attempt starts over). Off in the bot's levels.
    bool AutoRun = false;

    // Switches every control on or off and lowers the on-screen flags.
    void EnableInput(bool enabled);
    // Lowers the on-screen flags.
    void Reset();

    bool GetRigth() const;
    bool GetLeft() const;
    // Whether a jump was asked for in this frame; consumes a pending on-screen press, also while
    // control is off.
    bool GetUp();

    bool VirtualLeft() const { return _virtualLeft; }
    void SetVirtualLeft(bool held) { _virtualLeft = held; }
    bool VirtualRight() const { return _virtualRight; }
    void SetVirtualRight(bool held) { _virtualRight = held; }
    bool VirtualUp() const { return _virtualUp; }
    void SetVirtualUp(bool pressed) { _virtualUp = pressed; }
    bool IsEnabled() const { return _enabled; }
    std::unique_ptr<Engine::PlayState> SavePlayState() const override {
        return std::make_unique<Engine::PlayValues<Flags>>(
            Flags{_virtualLeft, _virtualRight, _virtualUp, _enabled, _runOn});
    }
    void RestorePlayState(const Engine::PlayState& saved) override {
        const Flags& flags = Engine::PlayValues<Flags>::Of(saved);
        _virtualLeft = flags.Left;
        _virtualRight = flags.Right;
        _virtualUp = flags.Up;
        _enabled = flags.Enabled;
        _runOn = flags.RunOn;
    }

private:
    struct Flags {
        bool Left, Right, Up, Enabled;
        int RunOn;
        bool operator==(const Flags&) const = default;
    };
    bool _virtualLeft = false;
    bool _virtualRight = false;
    bool _virtualUp = false;
    bool _enabled = true;
    int _runOn = 0;  // auto-run's direction: -1 left, 1 right, 0 none yet
    static inline Engine::Ref<InputWrapper> _instance;
};
