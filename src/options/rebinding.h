#pragma once
// Changing one slot of an action's binding as the options screen does: a key or pad button that
// another action of the same group holds moves there in a swap (that action takes the slot's old
// value), so nothing bound is ever lost and a group never shares a key. Every change is stored at
// once (ActionMap::Bind).
#include <cstddef>

#include "engine/actions/action_map.h"

namespace Skipmoor::Options {

// The slots of a binding a player changes: the two keys, then the pad button.
inline constexpr size_t PAD_SLOT = Engine::KEYS_PER_ACTION;

void BindKey(Engine::ActionMap& map, Engine::SettingsStore& store, Engine::ActionId action,
             size_t slot, Engine::Key key);
void BindButton(Engine::ActionMap& map, Engine::SettingsStore& store, Engine::ActionId action,
                Engine::GamepadButton button);

// Whether confirm and back have each other's default pad buttons (B confirms, A goes back).
bool PadRolesSwapped(const Engine::ActionMap& map);
// Gives confirm back's pad button and back confirm's.
void SwapPadRoles(Engine::ActionMap& map, Engine::SettingsStore& store);

}  // namespace Skipmoor::Options
