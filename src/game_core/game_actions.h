#pragma once
// What a player can do, and the keys, pad buttons and axes bound to it: the game's one binding
// table. The character, the menus, the editor and the hints ask for these actions, never for a
// key (engine/actions/action_map.h has the mechanism, the stored keys and their checks). A
// player's own bindings are read from the settings store over these defaults.
#include <cstddef>
#include <iterator>

#include "engine/actions/action_map.h"
#include "engine/input.h"

namespace Skipmoor {

enum class Action {
    RunLeft,
    RunRight,
    Jump,
    Pause,
    Confirm,
    Back,
    MenuUp,
    MenuDown,
    MenuLeft,
    MenuRight,
    EditApply,
    EditNextKind,
    EditEraser,
    EditPlay,
    EditFocus,
    EditCommand,
    EditCopy,
    EditCut,
    EditPaste,
    EditUndo,
    EditRedo,
    EditSave,
    EditDelete,
    EditPencil,
    EditRectangle,
    EditSelect,
    EditFill,
    EditPicker,
    EditFlip,
    EditMove,
    EditHelp,
    EditZoomIn,
    EditZoomOut,
    EditGrid,
    EditPlayHere,
    ToggleGuides,
    Screenshot,
    CheckTexts,
    Count
};

// The options screen changes keys within a group: the defaults of one group share no key and no
// button, while groups may (the arrows run in play and move the focus in menus; the editor's
// keys work beside the menus' ones).
enum class ActionGroup { Play, Menu, Editor, Developer };

namespace ActionTable {
using Engine::AxisDirection;
using Engine::GamepadButton;
using Engine::PadAxis;
using Engine::UiRole;
constexpr int PLAY = static_cast<int>(ActionGroup::Play);
constexpr int MENU = static_cast<int>(ActionGroup::Menu);
constexpr int EDITOR = static_cast<int>(ActionGroup::Editor);
constexpr int DEVELOPER = static_cast<int>(ActionGroup::Developer);

// In the order of Action. Escape is fixed to pause and back: it can never be unbound, and it is
// also a phone's back key.
inline constexpr Engine::ActionEntry GAME_ACTIONS[] = {
    {"run_left", PLAY, {"Left", "A"}, GamepadButton::DpadLeft, AxisDirection{PadAxis::LeftX, -1}},
    {"run_right", PLAY, {"Right", "D"}, GamepadButton::DpadRight, AxisDirection{PadAxis::LeftX, 1}},
    {"jump", PLAY, {"Space", "Up"}, GamepadButton::A},
    {"pause", PLAY, {nullptr, nullptr}, GamepadButton::Start, {}, "Escape"},
    {"confirm", MENU, {"Enter", nullptr}, GamepadButton::A, {}, nullptr, UiRole::Press},
    {"back", MENU, {nullptr, nullptr}, GamepadButton::B, {}, "Escape"},
    {"menu_up", MENU, {"Up", nullptr}, GamepadButton::DpadUp, {}, nullptr, UiRole::Up},
    {"menu_down", MENU, {"Down", nullptr}, GamepadButton::DpadDown, {}, nullptr, UiRole::Down},
    {"menu_left", MENU, {"Left", nullptr}, GamepadButton::DpadLeft, {}, nullptr, UiRole::Left},
    {"menu_right", MENU, {"Right", nullptr}, GamepadButton::DpadRight, {}, nullptr, UiRole::Right},
    {"edit_apply", EDITOR, {"Space", nullptr}, GamepadButton::A},
    {"edit_next_kind", EDITOR, {"Tab", nullptr}, GamepadButton::X},
    {"edit_eraser", EDITOR, {"Backspace", "E"}, GamepadButton::Y},
    {"edit_play", EDITOR, {"P", nullptr}, GamepadButton::Start},
    {"edit_focus", EDITOR, {"Enter", nullptr}, GamepadButton::Back},
    // Held with the next six: Ctrl+C copies, Ctrl+X cuts, Ctrl+V pastes, Ctrl+Z undoes, Ctrl+Y
    // redoes and Ctrl+S saves; those keys alone do nothing.
    {"edit_command", EDITOR, {"Left Ctrl", "Right Ctrl"}},
    {"edit_copy", EDITOR, {"C", nullptr}},
    {"edit_cut", EDITOR, {"X", nullptr}},
    {"edit_paste", EDITOR, {"V", nullptr}},
    {"edit_undo", EDITOR, {"Z", nullptr}},
    {"edit_redo", EDITOR, {"Y", nullptr}},
    {"edit_save", EDITOR, {"S", nullptr}},
    {"edit_delete", EDITOR, {"Delete", nullptr}},
    // The tools' letters.
    {"edit_pencil", EDITOR, {"B", nullptr}},
    {"edit_rectangle", EDITOR, {"R", nullptr}},
    {"edit_select", EDITOR, {"M", nullptr}},
    {"edit_fill", EDITOR, {"G", nullptr}},
    {"edit_picker", EDITOR, {"I", nullptr}},
    {"edit_flip", EDITOR, {"F", nullptr}},
    {"edit_move", EDITOR, {"T", nullptr}},
    // The key of '?' (with Shift or without) opens the list of the editor's keys.
    {"edit_help", EDITOR, {"/", "H"}},
    // The view: zoom in and out a step, the grid's lines on and off; and play from the cursor.
    {"edit_zoom_in", EDITOR, {"=", "Keypad +"}},
    {"edit_zoom_out", EDITOR, {"-", "Keypad -"}},
    {"edit_grid", EDITOR, {"L", nullptr}},
    {"edit_play_here", EDITOR, {"O", nullptr}},
    {"toggle_guides", DEVELOPER, {"F3", nullptr}},
    {"screenshot", DEVELOPER, {"F12", nullptr}},
    {"check_texts", DEVELOPER, {"F4", nullptr}},
};
static_assert(std::size(GAME_ACTIONS) == static_cast<size_t>(Action::Count));
}  // namespace ActionTable

using ActionTable::GAME_ACTIONS;

inline Engine::ActionId Id(Action action) { return static_cast<Engine::ActionId>(action); }

// The game's table becomes the running one; the player's bindings are read at the first question.
inline void UseGameActions() { Engine::Actions::Use(GAME_ACTIONS); }

// The running game's actions.
namespace Controls {
inline bool Held(Action action) { return Engine::Actions::Held(Id(action)); }
inline bool Down(Action action) { return Engine::Actions::Down(Id(action)); }
inline void Take(Action action) { Engine::Actions::Take(Id(action)); }
// The key that a hint names and a scripted player presses for the action.
inline Engine::Key KeyOf(Action action) { return Engine::Actions::Map().FirstKey(Id(action)); }
}  // namespace Controls

}  // namespace Skipmoor
