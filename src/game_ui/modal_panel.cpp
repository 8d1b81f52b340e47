#include "game_ui/modal_panel.h"

#include "engine/scene_object.h"
#include "engine/ui/ui_service.h"
#include "engine/world.h"
#include "game_core/game_actions.h"

namespace Skipmoor {

namespace {

// Counts the openings, so that the panel opened last is known.
uint64_t openings = 0;

bool Below(const Engine::SceneObject& object, const Engine::SceneObject& root) {
    for (const Engine::SceneObject* at = &object; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}

Engine::SceneObject& RootOf(Engine::SceneObject& object) {
    Engine::SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return *root;
}

bool Usable(const Engine::Button* button) {
    return button && button->IsInteractable() && button->Owner().ActiveInHierarchy();
}

Engine::Button* FirstUsableBelow(const Engine::SceneObject& root) {
    std::vector<Engine::Button*> buttons;
    root.CollectComponents(buttons, false);
    for (Engine::Button* button : buttons)
        if (button->IsInteractable()) return button;
    return nullptr;
}

}  // namespace

bool ModalPanel::IsOpen() const { return HasOwner() && Owner().ActiveSelf() && _openedAt != 0; }

bool ModalPanel::OnTop() const { return IsOpen() && Top() == this; }

ModalPanel* ModalPanel::Top() {
    ModalPanel* top = nullptr;
    for (ModalPanel* panel : Engine::World::Current().FindObjectsOfType<ModalPanel>())
        if (panel->IsOpen() && (!top || panel->_openedAt > top->_openedAt)) top = panel;
    return top;
}

void ModalPanel::Update() {
    if (!OnTop()) return;
    KeepFocusUsable();
    HandleKeys();
}

void ModalPanel::Open(Engine::Button* firstFocus, bool buttonFocus) {
    if (IsOpen()) return;
    Owner().SetActive(true);
    _openedAt = ++openings;
    HoldFocus(firstFocus, buttonFocus);
}

void ModalPanel::Close() {
    if (!IsOpen()) return;
    // The panels opened over it (a question about one of its rows) go with it, the top one first,
    // so that none is left standing over the scene with nothing below it to answer.
    for (ModalPanel* top = Top(); top && top != this; top = Top()) top->Close();
    Owner().SetActive(false);
    _openedAt = 0;
    OnClose();
    GiveBackFocus();
}

bool ModalPanel::TakeBack() {
    if (!Controls::Down(Action::Back)) return false;
    Controls::Take(Action::Back);
    return true;
}

void ModalPanel::HoldFocus(Engine::Button* firstFocus, bool buttonFocus) {
    _buttonFocus = buttonFocus;
    std::vector<Engine::Button*> buttons;
    RootOf(Owner()).CollectComponents(buttons, true);
    _navigableBefore.clear();
    for (Engine::Button* button : buttons) {
        _navigableBefore.emplace_back(*button, button->Navigable);
        button->Navigable = buttonFocus && Below(button->Owner(), Owner());
    }
    Engine::UiService* ui = Engine::UiService::Current();
    if (!ui) return;
    _focusBefore = ui->Navigation().Focused();
    if (!buttonFocus) firstFocus = nullptr;
    else if (!Usable(firstFocus)) firstFocus = FirstUsableBelow(Owner());
    ui->Navigation().SetFocus(firstFocus);
}

void ModalPanel::GiveBackFocus() {
    for (auto& [button, navigable] : _navigableBefore)
        if (button) button->Navigable = navigable;
    _navigableBefore.clear();
    if (Engine::UiService* ui = Engine::UiService::Current())
        ui->Navigation().SetFocus(_focusBefore.Get());
    _focusBefore = nullptr;
}

void ModalPanel::KeepFocusUsable() const {
    Engine::UiService* ui = Engine::UiService::Current();
    if (!_buttonFocus || !ui || Usable(ui->Navigation().Focused())) return;
    ui->Navigation().SetFocus(FirstUsableBelow(Owner()));
}

}  // namespace Skipmoor
