/*
 * Keeps the default and the current keys and gamepad button of each action in a table, and answers
 * from an InputState whether an action is held or has just gone down. An ActionId is a position in
 * that table and indexes the entries, defaults, fixed keys and bindings alike. Load reads the
 * bindings from the store, and Bind changes one and writes it back. Actions holds the running
 * game's map: Use sets its table, and Map loads the stored bindings once the settings are open.
 */
#include "engine/actions/action_map.h"

#include <algorithm>
#include <bitset>
#include <cassert>

#include "engine/actions/key_names.h"
#include "engine/util/log.h"

namespace Engine {
namespace {

constexpr const char* KEY_VALUES[KEYS_PER_ACTION] = {"key1", "key2"};
constexpr const char* PAD_VALUE = "pad";
// Below zero because LoadButton accepts 0 as a button; for keys, 0 itself means none.
constexpr int32_t NO_BUTTON = -1;

// A null name is an empty slot. An unknown name stops at the assert, or gives Key::None where
// asserts are compiled out.
Key DefaultKey(const char* name) {
    if (!name) return Key::None;
    std::optional<Key> key = KeyNamed(name);
    assert(key && "every key of the action table has a name in the key-name table");
    return key.value_or(Key::None);
}

int32_t ButtonValue(std::optional<GamepadButton> button) {
    return button ? static_cast<int32_t>(*button) : NO_BUTTON;
}

std::string ButtonText(std::optional<GamepadButton> button) {
    return button ? std::string(PadButtonName(*button)) : "no button";
}

// Whether a key or button is marked; a value a binding was given that is none reads as unmarked.
template <size_t N, class E>
bool Marked(const std::bitset<N>& bits, E value) {
    const auto bit = static_cast<size_t>(value);
    // A negative value turns into a huge number in the cast, so this one bound turns it away too.
    return bit < N && bits[bit];
}

void ReportBadValue(const std::string& key, int32_t value, const std::string& readAs) {
    Log::Error("Stored " + key + " " + std::to_string(value) + " is no key or button; read as " +
               readAs);
}

// The running game's map, and whether it has read the store since Use.
struct RunningMap {
    ActionMap Map;
    // Starts true so that nothing is loaded before Use has given a table; Use sets it to false.
    bool Loaded = true;
};
RunningMap& Running() {
    static RunningMap running;
    return running;
}

}  // namespace

ActionMap::ActionMap(std::span<const ActionEntry> actions)
    : _entries(actions.begin(), actions.end()) {
    // Each vector gets one element per entry, in table order, which keeps their indexes equal.
    for (const ActionEntry& entry : _entries) {
        ActionBinding binding;
        for (size_t slot = 0; slot < KEYS_PER_ACTION; ++slot)
            binding.Keys[slot] = DefaultKey(entry.Keys[slot]);
        binding.Button = entry.Button;
        _defaults.push_back(binding);
        _fixed.push_back(DefaultKey(entry.FixedKey));
    }
    _bindings = _defaults;
}

std::string ActionMap::StoredKey(ActionId action, const char* value) const {
    // An action named "jump" has "bind_jump_key1", "bind_jump_key2" and "bind_jump_pad". Renaming
    // an action therefore loses the bindings stored under its old name.
    return std::string("bind_") + Spec(action).Name + "_" + value;
}

std::array<Key, KEYS_PER_ACTION + 1> ActionMap::KeysOf(ActionId action) const {
    // The fixed key goes first, so FirstKey prefers it to the keys a player can change. Empty
    // slots stay in the array as Key::None.
    std::array<Key, KEYS_PER_ACTION + 1> keys{_fixed[Index(action)]};
    std::copy(Binding(action).Keys.begin(), Binding(action).Keys.end(), keys.begin() + 1);
    return keys;
}

Key ActionMap::FirstKey(ActionId action) const {
    for (Key key : KeysOf(action))
        if (key != Key::None) return key;
    return Key::None;
}

std::optional<ActionId> ActionMap::ForRole(UiRole role) const {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].Role == role) return static_cast<ActionId>(i);
    return std::nullopt;
}

Key ActionMap::LoadKey(const SettingsStore& store, ActionId action, size_t slot) const {
    const std::string key = StoredKey(action, KEY_VALUES[slot]);
    const Key fallback = Default(action).Keys[slot];
    if (!store.HasKey(key)) return fallback;
    const int32_t value = store.GetInt(key);
    // A stored 0 is a slot left empty on purpose and stays empty; only a missing or bad value
    // brings the default back.
    if (value == 0) return Key::None;
    // The range is checked before the cast, and IsKey then turns away numbers within the range
    // that belong to no key.
    if (value > 0 && static_cast<size_t>(value) < KEY_COUNT && IsKey(static_cast<Key>(value)))
        return static_cast<Key>(value);
    ReportBadValue(key, value, fallback == Key::None ? "no key" : KeyName(fallback));
    return fallback;
}

std::optional<GamepadButton> ActionMap::LoadButton(const SettingsStore& store,
                                                   ActionId action) const {
    const std::string key = StoredKey(action, PAD_VALUE);
    const std::optional<GamepadButton> fallback = Default(action).Button;
    if (!store.HasKey(key)) return fallback;
    const int32_t value = store.GetInt(key);
    if (value == NO_BUTTON) return std::nullopt;
    if (value >= 0 && value < static_cast<int32_t>(GamepadButton::Count))
        return static_cast<GamepadButton>(value);
    ReportBadValue(key, value, ButtonText(fallback));
    return fallback;
}

void ActionMap::Load(const SettingsStore& store) {
    for (size_t i = 0; i < _entries.size(); ++i) {
        const auto action = static_cast<ActionId>(i);
        for (size_t slot = 0; slot < KEYS_PER_ACTION; ++slot)
            _bindings[i].Keys[slot] = LoadKey(store, action, slot);
        _bindings[i].Button = LoadButton(store, action);
    }
}

void ActionMap::Bind(ActionId action, const ActionBinding& binding, SettingsStore& store) {
    // An action outside the table throws here, before anything is written to the store.
    _bindings.at(Index(action)) = binding;
    for (size_t slot = 0; slot < KEYS_PER_ACTION; ++slot)
        store.SetInt(StoredKey(action, KEY_VALUES[slot]), static_cast<int32_t>(binding.Keys[slot]));
    store.SetInt(StoredKey(action, PAD_VALUE), ButtonValue(binding.Button));
}

void ActionMap::ResetToDefaults(SettingsStore& store) {
    // The defaults are stored as ordinary values, not removed from the store, so after a reset
    // later changes to the table's defaults do not show.
    for (size_t i = 0; i < _entries.size(); ++i)
        Bind(static_cast<ActionId>(i), _defaults[i], store);
}

bool ActionMap::Held(ActionId action, const InputState& input) const {
    if (!Has(action)) return false;
    for (Key key : KeysOf(action))
        if (key != Key::None && Marked(input.KeysHeld, key)) return true;
    const ActionBinding& binding = Binding(action);
    if (binding.Button && Marked(input.PadHeld, *binding.Button)) return true;
    const std::optional<AxisDirection>& axis = Spec(action).Axis;
    // The sign picks the half of the axis: with a Sign of -1, a reading of -0.4 gives 0.4 and
    // counts as held, while 0.4 gives -0.4 and does not.
    return axis && input.PadAxes[static_cast<size_t>(axis->Axis)] * axis->Sign > 0.0f;
}

// Axes are not looked at, so an action that only an axis triggers can be held but is never down.
bool ActionMap::Down(ActionId action, const InputState& input) const {
    if (!Has(action)) return false;
    for (Key key : KeysOf(action))
        if (key != Key::None && Marked(input.KeysDown, key)) return true;
    const ActionBinding& binding = Binding(action);
    return binding.Button && Marked(input.PadDown, *binding.Button);
}

void ActionMap::Take(ActionId action, InputState& input) const {
    if (!Has(action)) return;
    // All keys of the action are taken, not just the one that was pressed, so two of them pressed
    // in one frame are used up together.
    for (Key key : KeysOf(action)) input.Take(key);
    if (const std::optional<GamepadButton>& button = Binding(action).Button) input.Take(*button);
}

void Actions::Use(std::span<const ActionEntry> actions) {
    Running().Map = ActionMap(actions);
    Running().Loaded = false;
}

ActionMap& Actions::Map() {
    RunningMap& running = Running();
    // Until the settings are open the map answers with the table's defaults, and Loaded stays
    // false so that a later call tries again.
    if (!running.Loaded && Settings::IsOpen()) {
        running.Map.Load(Settings::Store());
        running.Loaded = true;
    }
    return running.Map;
}

bool Actions::RoleDown(UiRole role, const InputState& input) {
    const std::optional<ActionId> action = Map().ForRole(role);
    return action && Map().Down(*action, input);
}

}  // namespace Engine
