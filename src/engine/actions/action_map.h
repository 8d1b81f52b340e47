#pragma once
// Input as actions: the game names what a player can do (run, jump, pause, confirm, go back) and
// binds keys, gamepad buttons and axes to each in one table; game code asks for actions, never
// for keys, so remapping, scripts and the wording of hints share one mechanism. The engine knows
// no action of its own: the game hands its table to Actions::Use at start, and the engine's menu
// navigation finds the actions that play its roles (UiRole) in that table.
//
// Each action has KEYS_PER_ACTION key slots and one pad button, which the player may change and
// which live in the settings store, plus an axis and a fixed key that only the table sets (the
// fixed key cannot be unbound: Escape always pauses). Stored keys, per action NAME:
//   bind_NAME_key1, bind_NAME_key2   a key's scancode; 0 is an empty slot
//   bind_NAME_pad                    a GamepadButton's number; -1 is no button
// An absent value reads as the table's default; a value that is no key or button reads as the
// default too, with one error line naming the stored key. Actions of one group never share a key
// or a button in the defaults; actions of different groups may (the arrows run in play and move
// the focus in menus).
//
//   Actions::Use(GAME_ACTIONS);               // at start, after the settings store is open
//   if (Actions::Down(JUMP)) Jump();          // a key or button went down in this frame
//   bool running = Actions::Held(RUN_RIGHT);  // a key, button or axis is held
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/util/settings_store.h"

namespace Engine {

// An action's number: its place in the table.
using ActionId = int;

inline constexpr size_t KEYS_PER_ACTION = 2;

// An axis pushed one way past its dead zone: held while it is, never a press.
struct AxisDirection {
    PadAxis Axis;
    int Sign;  // 1 or -1
};

// The parts the engine's menu navigation asks actions to play.
enum class UiRole { Left, Right, Up, Down, Press };

// One action as the table describes it; names are key names (key_names.h).
struct ActionEntry {
    const char* Name;  // lower case, for the stored keys: "jump"
    int Group;
    std::array<const char*, KEYS_PER_ACTION> Keys;  // default keys; nullptr is an empty slot
    std::optional<GamepadButton> Button = {};       // default pad button
    std::optional<AxisDirection> Axis = {};
    const char* FixedKey = nullptr;  // bound always, besides the slots
    std::optional<UiRole> Role = {};
};

// What the player may change of an action's binding.
struct ActionBinding {
    std::array<Key, KEYS_PER_ACTION> Keys{};  // Key::None is an empty slot
    std::optional<GamepadButton> Button;
    bool operator==(const ActionBinding&) const = default;
};

class ActionMap {
public:
    ActionMap() = default;
    // The table's defaults; a key name that is no key is a programming error (asserted).
    explicit ActionMap(std::span<const ActionEntry> actions);

    // How many actions the table has; their numbers run from 0.
    size_t Count() const { return _entries.size(); }
    // The table's line, the player's binding and the table's default of an action; a number
    // that is no action throws std::out_of_range.
    const ActionEntry& Spec(ActionId action) const { return _entries.at(Index(action)); }
    const ActionBinding& Binding(ActionId action) const { return _bindings.at(Index(action)); }
    const ActionBinding& Default(ActionId action) const { return _defaults.at(Index(action)); }
    // The key a hint names: the fixed key, else the first filled slot; Key::None when none.
    Key FirstKey(ActionId action) const;
    // The action that plays a role, if the table gives one.
    std::optional<ActionId> ForRole(UiRole role) const;

    // Reads every binding from the store, as the header says.
    void Load(const SettingsStore& store);
    // Changes a binding and writes it to the store at once.
    void Bind(ActionId action, const ActionBinding& binding, SettingsStore& store);
    // Every action back to the table's default, written to the store.
    void ResetToDefaults(SettingsStore& store);

    // A bound key, button or axis is held now. False for a number that is no action.
    bool Held(ActionId action, const InputState& input) const;
    // A bound key or button went down in this frame (an axis is never a press).
    bool Down(ActionId action, const InputState& input) const;
    // The action's presses are used up for this frame (InputState::Take on each).
    void Take(ActionId action, InputState& input) const;

    // The stored key of one of an action's values ("key1", "key2", "pad").
    std::string StoredKey(ActionId action, const char* value) const;

private:
    size_t Index(ActionId action) const { return static_cast<size_t>(action); }
    bool Has(ActionId action) const { return action >= 0 && Index(action) < _entries.size(); }
    // The fixed key, then the slots; Key::None where there is none.
    std::array<Key, KEYS_PER_ACTION + 1> KeysOf(ActionId action) const;
    Key LoadKey(const SettingsStore& store, ActionId action, size_t slot) const;
    std::optional<GamepadButton> LoadButton(const SettingsStore& store, ActionId action) const;

    std::vector<ActionEntry> _entries;
    std::vector<Key> _fixed;
    std::vector<ActionBinding> _defaults;
    std::vector<ActionBinding> _bindings;
};

// The bindings the running game reads. Until Use, no action is bound.
class Actions {
public:
    // The game's table, read from Settings::Store() at the first question after this call (so a
    // test may write stored bindings before the first frame).
    static void Use(std::span<const ActionEntry> actions);
    // The running map; valid for the whole run (Use replaces what it holds).
    static ActionMap& Map();
    // The running map's answers for this frame's input.
    static bool Held(ActionId action) { return Map().Held(action, Input::State()); }
    static bool Down(ActionId action) { return Map().Down(action, Input::State()); }
    static void Take(ActionId action) { Map().Take(action, Input::State()); }
    // The action playing a role went down in the input (false when none plays it).
    static bool RoleDown(UiRole role, const InputState& input);
};

}  // namespace Engine
