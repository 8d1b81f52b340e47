// Keyboard and gamepad focus over the editor's buttons. On the grid the arrows move the cursor
// and no button takes the focus; Enter or the gamepad's Back button moves the focus into the
// toolbar, the palette and the other panels, where the arrows go from button to button and Enter
// or A presses the one in focus; Escape, B or Back returns to the grid. An open question or
// "My levels" keeps the focus among its own buttons; text entry takes the keys for itself.
#include <algorithm>
#include <vector>

#include "editor/level_editor_scene.h"
#include "engine/input.h"
#include "engine/ui/ui_service.h"

namespace Skipmoor::Editor {

namespace {

using Engine::GamepadButton;
using Engine::Input;
using Engine::Key;

std::vector<Engine::Button*> ButtonsBelow(const Engine::SceneObject& root, bool includeInactive) {
    std::vector<Engine::Button*> buttons;
    root.CollectComponents(buttons, includeInactive);
    return buttons;
}

bool Below(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    for (const Engine::SceneObject* at = &object; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}

}  // namespace

bool LevelEditorScene::ButtonsHaveFocus() const { return _buttonsHaveFocus; }

bool LevelEditorScene::HandleFocusKeys() {
    if (!_buttonsHaveFocus) {
        if (Input::GetKeyDown(Key::Enter) || Input::GetPadButtonDown(GamepadButton::Back)) {
            _buttonsHaveFocus = true;
            return true;
        }
        return false;
    }
    if (BackPressed() || Input::GetPadButtonDown(GamepadButton::Back)) _buttonsHaveFocus = false;
    return true;
}

void LevelEditorScene::UpdateFocus() {
    Engine::UiService* ui = Engine::UiService::Current();
    if (!ui || !Interface) return;
    // The part of the interface whose buttons take the focus now, if any.
    Engine::SceneObject* scope = nullptr;
    Engine::Button* first = nullptr;
    if (_textEntry->ActiveSelf()) {
        scope = nullptr;
    } else if (_confirm->ActiveSelf()) {
        scope = _confirm.Get();
        first = _confirmNo.Get();  // a slip of the key keeps what was asked about
    } else if (_myLevels->ActiveSelf()) {
        scope = _myLevels.Get();
    } else if (_buttonsHaveFocus) {
        scope = Interface.Get();
        first = _firstFocus.Get();
    }
    for (Engine::Button* button : ButtonsBelow(*Interface, true))
        button->Navigable = scope && Below(button->Owner(), *scope);
    Engine::UiNavigation& navigation = ui->Navigation();
    if (!scope) {
        navigation.SetFocus(nullptr);
        return;
    }
    Engine::Button* focused = navigation.Focused();
    if (focused && focused->Navigable && focused->IsInteractable() &&
        focused->Owner().ActiveInHierarchy()) {
        // Where the focus comes back to when a panel it opened closes.
        if (scope == Interface.Get()) _firstFocus = focused;
        return;
    }
    if (!first || !first->Owner().ActiveInHierarchy()) {
        const auto buttons = ButtonsBelow(*scope, false);
        auto usable = std::find_if(buttons.begin(), buttons.end(),
                                   [](const Engine::Button* b) { return b->IsInteractable(); });
        first = usable == buttons.end() ? nullptr : *usable;
    }
    navigation.SetFocus(first);
}

}  // namespace Skipmoor::Editor
