#include "game_ui/device_words.h"

#include <string_view>

#include "engine/scene_object.h"

namespace Skipmoor {

namespace {

using Device = Engine::InputState::Device;

struct Phrase {
    std::string_view Touch;
    std::string_view Keyboard;
    std::string_view Gamepad;
};

// Longer phrases first, so that a shorter one never cuts into a longer one.
constexpr Phrase PHRASES[] = {
    {"Tap or press Enter to play", "Press Enter to play", "Press A to play"},
    {"the left and right buttons", "the arrow keys", "the d-pad"},
    {"Press jump", "Press Space", "Press A"},
    {"press jump", "press Space", "press A"},
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string WordForDevice(const std::string& text, Device device) {
    if (device == Device::Pointer) return text;
    std::string worded = text;
    for (const Phrase& phrase : PHRASES)
        ReplaceAll(worded, phrase.Touch,
                   device == Device::Keyboard ? phrase.Keyboard : phrase.Gamepad);
    return worded;
}

void DeviceWordedText::SetText(std::string text) {
    _text = std::move(text);
    Refresh();
}

void DeviceWordedText::Update() {
    if (Engine::Input::State().LastDevice != _shownFor) Refresh();
}

void DeviceWordedText::Refresh() {
    _shownFor = Engine::Input::State().LastDevice;
    if (auto* label = Owner().GetComponent<Engine::Text>())
        label->SetText(WordForDevice(_text, _shownFor));
}

}  // namespace Skipmoor
