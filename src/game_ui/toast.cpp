/*
 * Show starts a countdown and Update drains it, hiding the text's object on the frame it runs out.
 */
#include "game_ui/toast.h"

#include "engine/time.h"
#include "game_ui/fitted_text.h"

namespace Skipmoor {

void Toast::OnCreate() {
    if (Message) Message->Owner().SetActive(false);
}

void Toast::Update() {
    // At rest the countdown is zero or below, so the hiding is done once per text.
    if (_left <= 0.0f) return;
    _left -= Engine::Time::UnscaledDeltaTime();
    if (_left <= 0.0f && Message) Message->Owner().SetActive(false);
}

void Toast::Show(Engine::Message text) {
    if (!Message) return;
    Message->SetText(std::move(text));
    Message->Owner().SetActive(true);
    _left = Seconds;
}

std::string Toast::Shown() const {
    return Message && Message->Owner().ActiveSelf() ? UiKit::TextAsSet(*Message) : "";
}

}  // namespace Skipmoor
