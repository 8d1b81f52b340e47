#pragma once
// A panel that shows a text over a scene until Close, Escape or the gamepad's B (a list of keys,
// a short explanation); game_ui/modal_panel.h holds the keys and the focus.
#include <string>

#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_ui/modal_panel.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

class InfoPanel : public ModalPanel {
    SKIPMOOR_COMPONENT(InfoPanel)
public:
    // Set by MakeInfoPanel.
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Body;
    Engine::Ref<Engine::Button> CloseButton;

    void Show(const Engine::Message& title, const Engine::Message& body);

protected:
    void HandleKeys() override;
};

namespace UiKit {

// A closed panel named name, with its parts named name + "Title", "Text" and "Close"; the text
// is drawn at fontSize, line by line from the top.
InfoPanel& MakeInfoPanel(Engine::SceneObject& parent, const std::string& name, const Place& place,
                         float fontSize);

}  // namespace UiKit

}  // namespace Skipmoor
