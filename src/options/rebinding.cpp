/*
 * Changes bindings so that a key or button put on one action leaves the action of the same group
 * that held it. BindKey and BindButton edit copies of the bindings, hand the slot's old value to
 * the holder that loses the new one, and write both back with Bind. Actions in other groups are
 * neither looked at nor changed, so a value may be shared across groups.
 */
#include "options/rebinding.h"

#include <optional>

#include "game_core/game_actions.h"

namespace Skipmoor::Options {

namespace {

using Engine::ActionBinding;
using Engine::ActionId;

// The other action of the same group that holds a value, if any.
template <class Holds>
std::optional<ActionId> HolderInGroup(const Engine::ActionMap& map, ActionId action, Holds holds) {
    // The first holder found is enough as long as a group holds a value at most once.
    for (ActionId other = 0; other < static_cast<ActionId>(map.Count()); ++other)
        if (other != action && map.Spec(other).Group == map.Spec(action).Group &&
            holds(map.Binding(other)))
            return other;
    return std::nullopt;
}

}  // namespace

void BindKey(Engine::ActionMap& map, Engine::SettingsStore& store, ActionId action, size_t slot,
             Engine::Key key) {
    ActionBinding binding = map.Binding(action);
    const Engine::Key old = binding.Keys.at(slot);
    if (old == key) return;
    // The action's own other slot: the two trade places.
    for (Engine::Key& mine : binding.Keys)
        if (mine == key) mine = old;
    // With keys {A, D}, putting D in slot 0 gives {A, A} in the loop above and {D, A} here.
    binding.Keys[slot] = key;
    auto holds = [key](const ActionBinding& b) { return b.Keys[0] == key || b.Keys[1] == key; };
    if (std::optional<ActionId> other = HolderInGroup(map, action, holds)) {
        ActionBinding theirs = map.Binding(*other);
        for (Engine::Key& their : theirs.Keys)
            if (their == key) their = old;
        map.Bind(*other, theirs, store);
    }
    map.Bind(action, binding, store);
}

void BindButton(Engine::ActionMap& map, Engine::SettingsStore& store, ActionId action,
                Engine::GamepadButton button) {
    ActionBinding binding = map.Binding(action);
    const std::optional<Engine::GamepadButton> old = binding.Button;
    if (old == button) return;
    auto holds = [button](const ActionBinding& b) { return b.Button == button; };
    if (std::optional<ActionId> other = HolderInGroup(map, action, holds)) {
        ActionBinding theirs = map.Binding(*other);
        // When this action had no button, the other one is left without one.
        theirs.Button = old;
        map.Bind(*other, theirs, store);
    }
    binding.Button = button;
    map.Bind(action, binding, store);
}

bool PadRolesSwapped(const Engine::ActionMap& map) {
    const ActionId confirm = Id(Action::Confirm);
    const ActionId back = Id(Action::Back);
    // Either role on some third button counts as not swapped.
    return map.Binding(confirm).Button == map.Default(back).Button &&
           map.Binding(back).Button == map.Default(confirm).Button;
}

void SwapPadRoles(Engine::ActionMap& map, Engine::SettingsStore& store) {
    ActionBinding confirm = map.Binding(Id(Action::Confirm));
    ActionBinding back = map.Binding(Id(Action::Back));
    // The two trade only with each other, so the set of buttons in use stays the same and no other
    // holder need be looked for. Their keys are written back unchanged.
    std::swap(confirm.Button, back.Button);
    map.Bind(Id(Action::Confirm), confirm, store);
    map.Bind(Id(Action::Back), back, store);
}

}  // namespace Skipmoor::Options
