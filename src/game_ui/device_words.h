#pragma once
// Texts that name the controls say what the player last used: on a touch screen (and for a
// mouse, the first device of every run) the words for the on-screen buttons; after a key or a
// gamepad button a text of their own that names the keys or the pad's buttons the player's
// bindings give the actions ("Press {jump}" reads "Press K", from the key-name table), or other
// words while the actions keep the keys they were designed with ("the arrow keys"). Each is a
// whole sentence of the catalogues; none is made by replacing words in another.
#include <array>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/lang/message.h"
#include "engine/ui/text.h"
#include "game_core/game_actions.h"

namespace Skipmoor {

// A text in its words for each device. In Keys and Pad each action of Actions is a placeholder
// under its name ("{jump}", "{run_left}"); where an action has nothing bound, the touch words
// are shown instead.
struct DeviceText {
    DeviceText() = default;
    // The same words on every device.
    DeviceText(const Engine::Message& same) : Touch(same), Keys(same), Pad(same) {}
    DeviceText(Engine::Message touch, Engine::Message keys, Engine::Message pad,
               std::array<Action, 2> actions, std::optional<Engine::Message> keysAsDesigned = {},
               std::optional<Engine::Message> padAsDesigned = {});

    Engine::Message Touch, Keys, Pad;
    std::array<Action, 2> Actions{Action::Count, Action::Count};  // Count: no action
    std::optional<Engine::Message> KeysAsDesigned, PadAsDesigned;
};

// The text as it reads for a device.
Engine::Message WordForDevice(const DeviceText& text, Engine::InputState::Device device);
// The title's "Tap or press Enter to play".
DeviceText PlayPrompt();
// A sign caption of the authored levels, in the current language: those that name controls are
// worded for each device.
DeviceText AuthoredCaption(const std::string& caption);

// Keeps the Text on its own object worded for the device used last.
class DeviceWordedText : public Engine::Component {
    SKIPMOOR_COMPONENT(DeviceWordedText)
public:
    void SetText(DeviceText text);
    // From now on the text is wrapped to fit a box (reference pixels), at fontSize when it can.
    void WrapInto(Engine::Vec2 box, float fontSize);
    void Update() override;

private:
    void Refresh();

    DeviceText _text;
    std::optional<Engine::Vec2> _box;
    float _fontSize = 0.0f;
    Engine::InputState::Device _shownFor = Engine::InputState::Device::Mouse;
};

}  // namespace Skipmoor
