#pragma once
// The base of the kit's questions (game_ui/confirm_panel.h, game_ui/choice_panel.h): a panel
// with a question, wrapped within its box, above a row of answers; game_ui/modal_panel.h holds
// the keys and the focus.
#include <string>

#include "engine/handle.h"
#include "engine/lang/message.h"
#include "engine/ui/text.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/modal_panel.h"

namespace Skipmoor {

class QuestionPanel : public ModalPanel {
public:
    static constexpr float QUESTION_FONT = 24.0f;

    // Set by MakeQuestionPanel.
    Engine::Ref<Engine::Text> Question;
    Engine::Vec2 QuestionBox;

protected:
    // Shows the question in lines within QuestionBox, smaller when it is long.
    void ShowQuestion(const Engine::Message& question) {
        UiKit::SetWrappedText(*Question, question, QUESTION_FONT, QuestionBox);
    }
};

namespace UiKit {

// A question panel named name: its background, and its question named name + "Text" along the
// top; the caller adds the answers and closes it.
template <class T>
T& MakeQuestionPanel(Engine::SceneObject& parent, const std::string& name, const Place& place) {
    Engine::SceneObject& panel = Panel(parent, name, place);
    T& question = panel.template AddComponent<T>();
    question.QuestionBox = {place.Size.x - 60.0f, 80.0f};
    question.Question = &Label(panel, name + "Text", "", QuestionPanel::QUESTION_FONT,
                               {TOP, {0, -60}, question.QuestionBox}, INK);
    return question;
}

}  // namespace UiKit

}  // namespace Skipmoor
