// Keyboard and gamepad focus over the editor's buttons. On the grid the arrows move the cursor
// and no button takes the focus; Enter or the gamepad's Back button moves the focus into the
// toolbar, the palette and the other panels, where the arrows go from button to button and Enter
// or A presses the one in focus; Escape, B or Back returns to the grid. An open question or
// "My levels" keeps the focus among its own buttons; text entry takes the keys for itself.
#include <algorithm>
#include <vector>

#include "editor/level_editor_scene.h"
#include "engine/ui/ui_service.h"
#include "game_core/game_actions.h"

namespace Skipmoor::Editor {

namespace {

std::vector<Engine::Button*> ButtonsBelow(const Engine::SceneObject& root, bool includeInactive) {
    std::vector<Engine::Button*> buttons;
    root.CollectComponents(buttons, includeInactive);
    return buttons;
}

}  // namespace

bool LevelEditorScene::ButtonsHaveFocus() const { return _buttonsHaveFocus; }

bool LevelEditorScene::HandleFocusKeys() {
    if (!_buttonsHaveFocus) {
        if (Controls::Down(Action::EditFocus)) {
            _buttonsHaveFocus = true;
            return true;
        }
        return false;
    }
    // Enter presses the focused button now (the navigation takes the press before this), so of
    // the keys that moved the focus in, the pad's Back is the one that also moves it out.
    if (BackPressed() || Controls::Down(Action::EditFocus)) _buttonsHaveFocus = false;
    return true;
}

void LevelEditorScene::UpdateFocus() {
    Engine::UiService* ui = Engine::UiService::Current();
    // An open panel keeps the focus among its own buttons (game_ui/modal_panel.h).
    if (!ui || !Interface || ModalOpen()) return;
    Engine::SceneObject* scope = _buttonsHaveFocus ? Interface.Get() : nullptr;
    for (Engine::Button* button : ButtonsBelow(*Interface, true))
        button->Navigable = scope != nullptr;
    Engine::UiNavigation& navigation = ui->Navigation();
    if (!scope) {
        navigation.SetFocus(nullptr);
        return;
    }
    Engine::Button* focused = navigation.Focused();
    if (focused && focused->Navigable && focused->IsInteractable() &&
        focused->Owner().ActiveInHierarchy()) {
        // Where the focus comes back to when it leaves the grid again.
        FirstFocus = focused;
        return;
    }
    Engine::Button* first = FirstFocus.Get();
    if (!first || !first->Owner().ActiveInHierarchy()) {
        const auto buttons = ButtonsBelow(*scope, false);
        auto usable = std::find_if(buttons.begin(), buttons.end(),
                                   [](const Engine::Button* b) { return b->IsInteractable(); });
        first = usable == buttons.end() ? nullptr : *usable;
    }
    navigation.SetFocus(first);
}

}  // namespace Skipmoor::Editor
