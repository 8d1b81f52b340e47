#include "game_ui/device_words.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/actions/key_names.h"
#include "engine/scene_object.h"
#include "game_core/game_actions.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor {

namespace {

using Device = Engine::InputState::Device;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// How a phrase written for a touch screen reads on a keyboard and on a pad: {0} and {1} are the
// names of the actions' keys or buttons as the player bound them. While the first action (and
// the second) keeps its default, the "as designed" words read instead where a phrase has them.
struct Phrase {
    std::string_view Touch;
    std::array<Action, 2> Actions;  // Action::Count where the phrase names one action
    std::string_view Words;
    std::string_view KeyboardAsDesigned = {}, GamepadAsDesigned = {};
};

// Longer phrases first, so that a shorter one never cuts into a longer one.
constexpr Phrase PHRASES[] = {
    {"Tap or press Enter to play", {Action::Confirm, Action::Count}, "Press {0} to play"},
    {"the left and right buttons",
     {Action::RunLeft, Action::RunRight},
     "{0} and {1}",
     "the arrow keys",
     "the d-pad"},
    {"Press jump", {Action::Jump, Action::Count}, "Press {0}"},
    {"press jump", {Action::Jump, Action::Count}, "press {0}"},
};

// What the player presses for an action on the device, "" when nothing is bound.
std::string NameFor(Action action, Device device) {
    const Engine::ActionMap& map = Engine::Actions::Map();
    if (static_cast<size_t>(Id(action)) >= map.Count()) return "";
    if (device == Device::Keyboard) return Engine::KeyName(map.FirstKey(Id(action)));
    const std::optional<Engine::GamepadButton> button = map.Binding(Id(action)).Button;
    return button ? std::string(Engine::PadButtonName(*button, Engine::Input::State().PadLabels))
                  : "";
}

bool AsDesigned(Action action, Device device) {
    if (action == Action::Count) return true;
    const Engine::ActionMap& map = Engine::Actions::Map();
    const Engine::ActionBinding& now = map.Binding(Id(action));
    const Engine::ActionBinding& designed = map.Default(Id(action));
    return device == Device::Keyboard ? now.Keys[0] == designed.Keys[0]
                                      : now.Button == designed.Button;
}

// The phrase's words for the device, or nothing when an action it names has nothing bound.
std::optional<std::string> Worded(const Phrase& phrase, Device device) {
    std::string names[2];
    for (size_t i = 0; i < 2; ++i) {
        if (phrase.Actions[i] == Action::Count) continue;
        names[i] = NameFor(phrase.Actions[i], device);
        if (names[i].empty()) return std::nullopt;
    }
    const bool keyboard = device == Device::Keyboard;
    const std::string_view designed =
        keyboard ? phrase.KeyboardAsDesigned : phrase.GamepadAsDesigned;
    if (!designed.empty() && AsDesigned(phrase.Actions[0], device) &&
        AsDesigned(phrase.Actions[1], device))
        return std::string(designed);
    std::string words(phrase.Words);
    for (size_t i = 0; i < 2; ++i) ReplaceAll(words, i == 0 ? "{0}" : "{1}", names[i]);
    return words;
}

}  // namespace

std::string WordForDevice(const std::string& text, Device device) {
    if (device == Device::Pointer) return text;
    std::string worded = text;
    for (const Phrase& phrase : PHRASES)
        if (std::optional<std::string> words = Worded(phrase, device))
            ReplaceAll(worded, phrase.Touch, *words);
    return worded;
}

void DeviceWordedText::SetText(std::string text) {
    _text = std::move(text);
    Refresh();
}

void DeviceWordedText::WrapInto(Engine::Vec2 box, float fontSize) {
    _box = box;
    _fontSize = fontSize;
    Refresh();
}

void DeviceWordedText::Update() {
    if (Engine::Input::State().LastDevice != _shownFor) Refresh();
}

void DeviceWordedText::Refresh() {
    _shownFor = Engine::Input::State().LastDevice;
    auto* label = Owner().GetComponent<Engine::Text>();
    if (!label) return;
    if (_box) UiKit::SetWrappedText(*label, WordForDevice(_text, _shownFor), _fontSize, *_box);
    else label->SetText(WordForDevice(_text, _shownFor));
}

}  // namespace Skipmoor
