#pragma once
// The options screen: a board over the title or the pause menu with pages of choices (sound,
// controls, ...), "Reset to defaults" and Back. Every choice is stored in the settings store
// the moment it is made; Back, Escape or the gamepad's B close it and give the keys back to what
// was open below (game_ui/modal_panel.h). A key or pad button is changed by "press the new key"
// (KeyCapturePanel); Escape cancels that.
#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/input.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_ui/confirm_panel.h"
#include "game_ui/modal_panel.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

class OptionsPanel : public ModalPanel {
    SKIPMOOR_COMPONENT(OptionsPanel)
public:
    // Set by MakeOptionsPanel: the pages and their tabs, the question of the reset.
    std::vector<Engine::Ref<Engine::SceneObject>> Pages;
    std::vector<Engine::Ref<Engine::Button>> Tabs;
    Engine::Ref<ConfirmPanel> ResetQuestion;
    // Each shows one choice as it is stored now; all run whenever a choice changes.
    std::vector<std::function<void()>> Refreshers;
    // Run after a reset (the sound, the running bindings and the touch layout take the defaults).
    std::function<void()> OnReset;

    // Opens it on the first page.
    void Show();
    void ShowPage(size_t page);
    size_t CurrentPage() const { return _page; }
    void Refresh() const;
    // "Reset to defaults": asks, then puts every option and binding back.
    void AskReset();
    void ResetToDefaults();

protected:
    void HandleKeys() override;

private:
    size_t _page = 0;
};

// "Press the new key for Jump.": the next key (or pad button, for a pad slot) pressed is handed
// to the caller; Escape cancels. While it is open no button takes the focus, so the arrows and
// Enter can be bound like any key.
class KeyCapturePanel : public ModalPanel {
    SKIPMOOR_COMPONENT(KeyCapturePanel)
public:
    Engine::Ref<Engine::Text> Prompt;
    // The prompt's size and width, within which a long one breaks into two lines.
    float PromptFontSize = 28.0f;
    float PromptWidth = 660.0f;

    void AskKey(const Engine::Message& prompt, std::function<void(Engine::Key)> onKey);
    void AskButton(const Engine::Message& prompt,
                   std::function<void(Engine::GamepadButton)> onButton);

protected:
    void HandleKeys() override;

private:
    void ShowPrompt(const Engine::Message& prompt);

    std::function<void(Engine::Key)> _onKey;
    std::function<void(Engine::GamepadButton)> _onButton;
};

namespace UiKit {

// A closed options screen over the whole of a canvas, named name (its board name + "Board").
OptionsPanel& MakeOptionsPanel(Engine::SceneObject& canvas, const std::string& name);

}  // namespace UiKit

}  // namespace Skipmoor
