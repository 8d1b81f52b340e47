/*
 * Chooses the wording of a text by the input device used last. A DeviceText carries the candidate
 * sentences, and WordForDevice picks one and fills in the names of the bound keys or buttons.
 * DeviceWordedText keeps such a text on a label: SetText and WrapInto store what they are given
 * and refresh at once, while Update refreshes when the last device is no longer the one shown.
 */
#include "game_ui/device_words.h"

#include <string_view>

#include "engine/actions/key_names.h"
#include "engine/scene_object.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor {

namespace {

using Device = Engine::InputState::Device;
using Engine::Tr;

// What the player presses for an action on the device, "" when nothing is bound.
std::string NameFor(Action action, Device device) {
    const Engine::ActionMap& map = Engine::Actions::Map();
    // An id beyond the map counts as unbound; this has to come before the lookups below, which use
    // the same id.
    if (static_cast<size_t>(Id(action)) >= map.Count()) return "";
    if (device == Device::Keyboard) return Engine::KeyName(map.FirstKey(Id(action)));
    const std::optional<Engine::GamepadButton> button = map.Binding(Id(action)).Button;
    return button ? std::string(Engine::PadButtonName(*button, Engine::Input::State().PadLabels))
                  : "";
}

bool AsDesigned(Action action, Device device) {
    // Count marks an unused slot and passes, so a text with one action depends on that action
    // alone.
    if (action == Action::Count) return true;
    const Engine::ActionMap& map = Engine::Actions::Map();
    const Engine::ActionBinding& now = map.Binding(Id(action));
    const Engine::ActionBinding& designed = map.Default(Id(action));
    // On the keyboard only Keys[0] is compared, so a change to another key keeps the designed
    // words.
    return device == Device::Keyboard ? now.Keys[0] == designed.Keys[0]
                                      : now.Button == designed.Button;
}

// The authored captions that name controls, by their words in the level files.
struct WordedCaption {
    std::string_view Caption;
    // A function rather than a stored DeviceText, so that Tr runs when the caption is asked for
    // and not while static objects are being set up.
    DeviceText (*Words)();
};
const WordedCaption WORDED_CAPTIONS[] = {
    {"Run with the left and right buttons.",
     [] {
         return DeviceText(
             Tr("Run with the left and right buttons."), Tr("Run with {run_left} and {run_right}."),
             Tr("Run with {run_left} and {run_right}."), {Action::RunLeft, Action::RunRight},
             Tr("Run with the arrow keys."), Tr("Run with the d-pad."));
     }},
    {"Press jump to hop over walls and ditches.",
     [] {
         const Engine::Message pressed = Tr("Press {jump} to hop over walls and ditches.");
         return DeviceText(Tr("Press jump to hop over walls and ditches."), pressed, pressed,
                           {Action::Jump, Action::Count});
     }},
    {"Press jump again in the air to jump once more.",
     [] {
         const Engine::Message pressed = Tr("Press {jump} again in the air to jump once more.");
         return DeviceText(Tr("Press jump again in the air to jump once more."), pressed, pressed,
                           {Action::Jump, Action::Count});
     }},
};

}  // namespace

DeviceText::DeviceText(Engine::Message touch, Engine::Message keys, Engine::Message pad,
                       std::array<Action, 2> actions, std::optional<Engine::Message> keysAsDesigned,
                       std::optional<Engine::Message> padAsDesigned)
    : Touch(std::move(touch)),
      Keys(std::move(keys)),
      Pad(std::move(pad)),
      Actions(actions),
      KeysAsDesigned(std::move(keysAsDesigned)),
      PadAsDesigned(std::move(padAsDesigned)) {}

Engine::Message WordForDevice(const DeviceText& text, Device device) {
    if (device == Device::Mouse || device == Device::Touch) return text.Touch;
    const bool keyboard = device == Device::Keyboard;
    const std::optional<Engine::Message>& designed =
        keyboard ? text.KeysAsDesigned : text.PadAsDesigned;
    // Both actions must still be as designed. With run left rebound and run right untouched, "Run
    // with the arrow keys." gives way to the sentence with two placeholders.
    if (designed && AsDesigned(text.Actions[0], device) && AsDesigned(text.Actions[1], device))
        return *designed;
    // A copy, because With fills the placeholders in place and the text must keep them for the
    // next device.
    Engine::Message words = keyboard ? text.Keys : text.Pad;
    for (Action action : text.Actions) {
        if (action == Action::Count) continue;
        const std::string name = NameFor(action, device);
        // One unbound action gives up the whole sentence, so no placeholder is shown unfilled or
        // with an empty name.
        if (name.empty()) return text.Touch;
        words.With(GAME_ACTIONS[static_cast<size_t>(action)].Name, name);
    }
    return words;
}

DeviceText PlayPrompt() {
    return {Tr("Tap or press Enter to play"),
            Tr("Press {confirm} to play"),
            Tr("Press {confirm} to play"),
            {Action::Confirm, Action::Count}};
}

DeviceText AuthoredCaption(const std::string& caption) {
    // The caption has to match exactly; one that differs by a single character falls through to
    // the same translated words on every device.
    for (const WordedCaption& worded : WORDED_CAPTIONS)
        if (worded.Caption == caption) return worded.Words();
    return Engine::Tr(caption.c_str());
}

void DeviceWordedText::SetText(DeviceText text) {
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
    // Once WrapInto has set a box, later calls of SetText are wrapped into it too.
    if (_box) UiKit::SetWrappedText(*label, WordForDevice(_text, _shownFor), _fontSize, *_box);
    else label->SetText(WordForDevice(_text, _shownFor));
}

}  // namespace Skipmoor
