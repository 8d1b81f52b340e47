/*
 * Drives two modal panels. One shows a single page of choices at a time, redraws them through its
 * list of refreshers and puts them back on a reset. The other waits for one press and hands it to
 * a stored callback: each request fills one callback and clears the other, and HandleKeys then
 * either cancels or takes the press, closes and calls back, in that order.
 */
#include "options/options_panel.h"

#include "engine/actions/key_names.h"
#include "engine/input.h"
#include "engine/util/settings_store.h"
#include "game_core/game_actions.h"
#include "game_core/stored_keys.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor {

namespace {

// The key that cancels a change: the one fixed to back (Escape), which is never bound otherwise.
bool CancelPressed() {
    const Engine::Key escape = Controls::KeyOf(Action::Back);
    return Engine::Input::GetKeyDown(escape);
}

}  // namespace

void OptionsPanel::Show() {
    Refresh();
    ShowPage(0);
    Open(Tabs.empty() ? nullptr : Tabs.front().Get());
}

void OptionsPanel::ShowPage(size_t page) {
    _page = page;
    // A page number past the end hides every page and selects no tab. There may be fewer tabs than
    // pages.
    for (size_t i = 0; i < Pages.size(); ++i) {
        if (Pages[i]) Pages[i]->SetActive(i == page);
        if (i < Tabs.size() && Tabs[i]) UiKit::ShowSelected(*Tabs[i], i == page);
    }
}

void OptionsPanel::Refresh() const {
    for (const auto& refresh : Refreshers) refresh();
}

void OptionsPanel::AskReset() {
    if (!ResetQuestion) return ResetToDefaults();
    ResetQuestion->Ask(Engine::Tr("Put every option and every key back as they were at first?"),
                       UiKit::Call(*this, &OptionsPanel::ResetToDefaults));
}

void OptionsPanel::ResetToDefaults() {
    StoredKeys::ResetOptions();
    Engine::Actions::Map().ResetToDefaults(Engine::Settings::Store());
    // Runs after both resets, and the refreshers come last so that they show the values as reset.
    if (OnReset) OnReset();
    Refresh();
}

void OptionsPanel::HandleKeys() {
    if (TakeBack()) Close();
}

void KeyCapturePanel::ShowPrompt(const Engine::Message& prompt) {
    if (Prompt) UiKit::SetFittedText(*Prompt, prompt, PromptFontSize, PromptWidth);
}

void KeyCapturePanel::AskKey(const Engine::Message& prompt,
                             std::function<void(Engine::Key)> onKey) {
    ShowPrompt(prompt);
    _onKey = std::move(onKey);
    // A callback left from an earlier request would otherwise still be offered presses of the
    // other kind.
    _onButton = nullptr;
    Open(nullptr, false);
}

void KeyCapturePanel::AskButton(const Engine::Message& prompt,
                                std::function<void(Engine::GamepadButton)> onButton) {
    ShowPrompt(prompt);
    _onButton = std::move(onButton);
    _onKey = nullptr;
    Open(nullptr, false);
}

void KeyCapturePanel::HandleKeys() {
    Engine::InputState& input = Engine::Input::State();
    if (CancelPressed()) {
        Controls::Take(Action::Back);
        return Close();
    }
    // Copies, because the callback may ask for another press, which overwrites the members while
    // the called function is still running.
    auto onKey = _onKey;
    auto onButton = _onButton;
    // Key 0 is never offered. Of several keys pressed in one frame the lowest-numbered wins.
    for (size_t i = 1; onKey && i < Engine::KEY_COUNT; ++i) {
        const auto key = static_cast<Engine::Key>(i);
        if (!input.KeysDown[i] || !Engine::IsKey(key)) continue;
        input.Take(key);
        Close();
        return onKey(key);
    }
    for (size_t i = 0; onButton && i < input.PadDown.size(); ++i) {
        if (!input.PadDown[i]) continue;
        const auto button = static_cast<Engine::GamepadButton>(i);
        input.Take(button);
        Close();
        return onButton(button);
    }
}

}  // namespace Skipmoor
