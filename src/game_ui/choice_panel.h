#pragma once
// A question over a scene with two answers and Cancel ("Save", "Discard", "Cancel"), beside the
// kit's Yes and No question (game_ui/confirm_panel.h); game_ui/modal_panel.h holds the keys and
// the focus. The focus starts on Cancel, so that a slip of a key changes nothing; Escape or the
// gamepad's B answers Cancel.
#include <array>
#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/lang/message.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_ui/question_panel.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

class ChoicePanel : public QuestionPanel {
    SKIPMOOR_COMPONENT(ChoicePanel)
public:
    struct Answer {
        Engine::Message Caption;
        std::function<void()> OnChoose;
    };
    // The answers' buttons, the first two and Cancel, in this order.
    static constexpr size_t CANCEL = 2;

    // Set by MakeChoicePanel.
    std::array<Engine::Ref<Engine::Button>, 3> Buttons;

    // Shows the question with the two answers and Cancel; an answer closes the panel and then
    // calls its action, Cancel only closes it.
    void Ask(const Engine::Message& question, Answer first, Answer second);
    // Answers with the button at index (CANCEL for Cancel).
    void Choose(size_t index);

protected:
    void HandleKeys() override;

private:
    std::array<std::function<void()>, 2> _actions;
};

namespace UiKit {

// A closed panel named name, with its parts named name + "Text", "First", "Second" and "Cancel".
ChoicePanel& MakeChoicePanel(Engine::SceneObject& parent, const std::string& name,
                             const Place& place);

}  // namespace UiKit

}  // namespace Skipmoor
