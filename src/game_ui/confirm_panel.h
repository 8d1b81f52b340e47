#pragma once
// A question over a scene with Yes and No (game_ui/modal_panel.h holds the keys and the focus).
// The focus starts on No, so that a slip of a key keeps what was asked about; Escape or the
// gamepad's B answers No.
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_ui/question_panel.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

class ConfirmPanel : public QuestionPanel {
    SKIPMOOR_COMPONENT(ConfirmPanel)
public:
    // Set by MakeConfirmPanel.
    Engine::Ref<Engine::Button> NoButton;

    // Shows the question; Yes closes the panel and then calls onYes.
    void Ask(const Engine::Message& question, std::function<void()> onYes);
    void Answer(bool yes);

protected:
    void HandleKeys() override;

private:
    std::function<void()> _onYes;
};

namespace UiKit {

// A closed question panel named name, with its parts named name + "Text", "Yes" and "No".
ConfirmPanel& MakeConfirmPanel(Engine::SceneObject& parent, const std::string& name,
                               const Place& place);

}  // namespace UiKit

}  // namespace Skipmoor
