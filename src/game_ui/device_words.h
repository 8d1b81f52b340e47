#pragma once
// Texts that name the controls say what the player last used: the level files and the title are
// written for a touch screen ("the left and right buttons", "Press jump"), and after a key or a
// gamepad button those words name the keys or the pad's buttons that the player's bindings give
// the actions ("Press K", from the key-name table; "the arrow keys" while those are bound). On
// a touch screen (and for a mouse, the first device of every run) the text stays as written.
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/input.h"
#include "engine/ui/text.h"

namespace Skipmoor {

// The text as it reads for a device.
std::string WordForDevice(const std::string& text, Engine::InputState::Device device);

// Keeps the Text on its own object worded for the device used last.
class DeviceWordedText : public Engine::Component {
    SKIPMOOR_COMPONENT(DeviceWordedText)
public:
    // The text as written, for a touch screen.
    void SetText(std::string text);
    // From now on the text is wrapped to fit a box (reference pixels), at fontSize when it can.
    void WrapInto(Engine::Vec2 box, float fontSize);
    void Update() override;

private:
    void Refresh();

    std::string _text;
    std::optional<Engine::Vec2> _box;
    float _fontSize = 0.0f;
    Engine::InputState::Device _shownFor = Engine::InputState::Device::Pointer;
};

}  // namespace Skipmoor
