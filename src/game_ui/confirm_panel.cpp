/*
 * Puts a yes-or-no question to the player. Ask stores the callback and opens the panel; both
 * buttons and the back key end in Answer, which closes the panel and runs the callback only on
 * yes.
 */
#include "game_ui/confirm_panel.h"

#include "game_ui/kit_widgets.h"

namespace Skipmoor {

void ConfirmPanel::Ask(const Engine::Message& question, std::function<void()> onYes) {
    ShowQuestion(question);
    _onYes = std::move(onYes);
    Open(NoButton.Get());
}

void ConfirmPanel::Answer(bool yes) {
    Close();
    // The callback leaves the member before it runs, so it may call Ask on this same panel without
    // its new callback being wiped afterwards.
    auto onYes = std::move(_onYes);
    _onYes = nullptr;
    if (yes && onYes) onYes();
}

void ConfirmPanel::HandleKeys() {
    if (TakeBack()) Answer(false);
}

namespace UiKit {

ConfirmPanel& MakeConfirmPanel(Engine::SceneObject& parent, const std::string& name,
                               const Place& place) {
    ConfirmPanel& confirm = MakeQuestionPanel<ConfirmPanel>(parent, name, place);
    Engine::SceneObject& panel = confirm.Owner();
    TextButton(panel, name + "Yes", Engine::Tr("Yes"), {BOTTOM, {-90, 44}, {150, 52}},
               Call(confirm, [](ConfirmPanel& c) { c.Answer(true); }));
    confirm.NoButton =
        &TextButton(panel, name + "No", Engine::Tr("No"), {BOTTOM, {90, 44}, {150, 52}},
                    Call(confirm, [](ConfirmPanel& c) { c.Answer(false); }));
    panel.SetActive(false);
    return confirm;
}

}  // namespace UiKit

}  // namespace Skipmoor
