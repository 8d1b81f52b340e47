#pragma once
// The one table of names for keys and gamepad buttons: the scripts' key words, the hints that
// name a player's keys ("Press Space"), the stored bindings' checks and the options screen all
// read it. Keys carry SDL's name of their scancode ("Space", "Left", "F5", "Left Shift"), except
// where the game says it otherwise ("Enter" for SDL's "Return"); looking a name up ignores case.
// Every key of the keyboard has a name, so a value without one is no key.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input.h"

namespace Engine {

// The key's name, or "" for Key::None and values that are no key.
std::string KeyName(Key key);
// The key of a name, or nothing.
std::optional<Key> KeyNamed(std::string_view name);
// Whether a stored or scripted value is a real key.
inline bool IsKey(Key key) { return !KeyName(key).empty(); }

// The name a player reads for a pad button ("A", "Start", "D-pad left"; "Cross" and "Options" on
// a PlayStation pad, "B" for the bottom button of a Nintendo one), or "" for Count.
std::string_view PadButtonName(GamepadButton button, PadFamily family = PadFamily::Letters);

}  // namespace Engine
