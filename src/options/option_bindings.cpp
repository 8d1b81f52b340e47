/*
 * Builds the controls page's rows, in which an action has one button for each key slot and one for
 * the pad. A press opens the capture panel through AskForSlot, whose callback changes the action
 * map and the settings store together and then refreshes the whole panel. Captions come from
 * SlotText, which reads the live map, so a binding that moved away from another row shows there
 * too.
 */
#include <string>

#include "engine/actions/key_names.h"
#include "engine/input.h"
#include "engine/util/settings_store.h"
#include "game_ui/kit_widgets.h"
#include "options/option_rows.h"
#include "options/rebinding.h"

namespace Skipmoor::OptionRows {

namespace {

using namespace UiKit;

constexpr float SLOT_WIDTH = 200.0f;
// Middles of buttons 200 wide, which leaves gaps of 20 between them. The loop in Binding indexes
// this up to PAD_SLOT, so another slot needs another entry.
constexpr float SLOT_X[] = {-100.0f, 120.0f, 340.0f};  // key 1, key 2, pad button
constexpr float FONT = 24.0f;

// A pad button is named by the labels of the pad in the input state, so the same binding can read
// differently on another pad. An unbound slot of either kind shows "None".
Engine::Message SlotText(Engine::ActionId action, size_t slot) {
    const Engine::ActionBinding& binding = Engine::Actions::Map().Binding(action);
    if (slot == Options::PAD_SLOT)
        return binding.Button ? Engine::Message(std::string(Engine::PadButtonName(
                                    *binding.Button, Engine::Input::State().PadLabels)))
                              : Engine::Tr("None");
    const Engine::Key key = binding.Keys.at(slot);
    return key == Engine::Key::None ? Engine::Tr("None") : Engine::Message(Engine::KeyName(key));
}

void AskForSlot(KeyCapturePanel& capture, OptionsPanel& panel, Engine::ActionId action, size_t slot,
                const Engine::Message& label) {
    auto refresh = Call(panel, [](OptionsPanel& p) { p.Refresh(); });
    if (slot == Options::PAD_SLOT) {
        // Returns at once; the binding changes later, when the panel calls back with a button.
        capture.AskButton(Engine::Tr("Press the new pad button for {action}. Escape cancels.")
                              .With("action", label),
                          [action, refresh](Engine::GamepadButton button) {
                              Options::BindButton(Engine::Actions::Map(), Engine::Settings::Store(),
                                                  action, button);
                              refresh();
                          });
        return;
    }
    capture.AskKey(
        Engine::Tr("Press the new key for {action}. Escape cancels.").With("action", label),
        [action, slot, refresh](Engine::Key key) {
            Options::BindKey(Engine::Actions::Map(), Engine::Settings::Store(), action, slot, key);
            refresh();
        });
}

}  // namespace

void Binding(Rows& rows, Action action, const Engine::Message& label) {
    const std::string name = GAME_ACTIONS[static_cast<size_t>(action)].Name;
    Engine::Text& text =
        Label(rows.Page, name + "Label", label, FONT, {TOP, {-350, -rows.Y}, {300, 50}}, INK);
    text.Align = Engine::TextAlign::Left;
    const Engine::ActionId id = Id(action);
    for (size_t slot = 0; slot <= Options::PAD_SLOT; ++slot) {
        // The caption starts empty and is filled by the refresher below. The press handler holds
        // checked references, so it does nothing once either panel is gone.
        Engine::Button& button = TextButton(
            rows.Page, name + "Slot" + std::to_string(slot), "",
            {TOP, {SLOT_X[slot], -rows.Y}, {SLOT_WIDTH, 50}},
            [capture = Engine::Ref<KeyCapturePanel>(rows.Capture),
             panel = Engine::Ref<OptionsPanel>(rows.Panel), id, slot, label] {
                if (capture && panel) AskForSlot(*capture, *panel, id, slot, label);
            },
            FONT);
        Engine::Ref<Engine::Button> ref(button);
        rows.Panel.Refreshers.push_back([ref, id, slot] {
            if (Engine::Text* caption = ref ? CaptionOf(*ref) : nullptr)
                SetFittedText(*caption, SlotText(id, slot), FONT, SLOT_WIDTH - 16.0f);
        });
    }
    rows.Next();
}

}  // namespace Skipmoor::OptionRows
