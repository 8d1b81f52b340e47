/*
 * Builds a three-button question panel once and reuses it: each question replaces the first two
 * captions and actions, and a button press or the back action ends in Choose, which uses them up.
 */
#include "game_ui/choice_panel.h"

#include <utility>

#include "engine/lang/message.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor {

namespace {

constexpr float BUTTON_WIDTH = 170.0f;
constexpr float CAPTION_FONT = 20.0f;

}  // namespace

void ChoicePanel::Ask(const Engine::Message& question, Answer first, Answer second) {
    ShowQuestion(question);
    Answer* answers[] = {&first, &second};
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Without a button or caption only the text is skipped; the action is still stored.
        if (Engine::Text* caption = Buttons[i] ? UiKit::CaptionOf(*Buttons[i]) : nullptr) {
            UiKit::SetFittedText(*caption, answers[i]->Caption, CAPTION_FONT, BUTTON_WIDTH - 16.0f);
        }
        _actions[i] = std::move(answers[i]->OnChoose);
    }
    Open(Buttons[CANCEL].Get());
}

void ChoicePanel::Choose(size_t index) {
    Close();
    std::function<void()> action;
    // CANCEL is 2 and _actions holds two, so Cancel leaves action empty and nothing is called.
    if (index < _actions.size()) action = std::move(_actions[index]);
    // Cleared before the call, so an action that asks a new question here keeps its new answers.
    _actions = {};
    if (action) action();
}

void ChoicePanel::HandleKeys() {
    if (TakeBack()) Choose(CANCEL);
}

namespace UiKit {

ChoicePanel& MakeChoicePanel(Engine::SceneObject& parent, const std::string& name,
                             const Place& place) {
    ChoicePanel& choice = MakeQuestionPanel<ChoicePanel>(parent, name, place);
    Engine::SceneObject& panel = choice.Owner();
    // The first two captions are each question's own.
    const std::pair<const char*, Engine::Message> parts[] = {
        {"First", ""}, {"Second", ""}, {"Cancel", Engine::Tr("Cancel")}};
    for (size_t i = 0; i < std::size(parts); ++i) {
        // For i = 0, 1, 2 this gives x = -190, 0, 190, a gap of 20 between buttons.
        const float x = (static_cast<float>(i) - 1.0f) * (BUTTON_WIDTH + 20.0f);
        choice.Buttons[i] = &TextButton(
            panel, name + parts[i].first, parts[i].second, {BOTTOM, {x, 44}, {BUTTON_WIDTH, 52}},
            Call(choice, [i](ChoicePanel& c) { c.Choose(i); }), CAPTION_FONT);
    }
    panel.SetActive(false);
    return choice;
}

}  // namespace UiKit

}  // namespace Skipmoor
