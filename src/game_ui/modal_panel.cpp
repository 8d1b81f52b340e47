#include "game_ui/modal_panel.h"

#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/ui/ui_service.h"
#include "engine/world.h"
#include "game_core/game_actions.h"

namespace Skipmoor {

namespace {

// Counts the openings, so that the panel opened last is known.
uint64_t openings = 0;
// The panels opened and not closed, in every world: a few at most, where walking the scene for
// them would visit every object of a level on every frame. A panel destroyed while open tests
// as absent.
std::vector<Engine::Ref<ModalPanel>> openPanels;

bool InCurrentWorld(const Engine::SceneObject& object) {
    const Engine::Scene* scene = object.GetScene();
    return scene && scene->GetWorld() == &Engine::World::Current();
}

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
    std::erase_if(openPanels, [](const Engine::Ref<ModalPanel>& panel) { return !panel; });
    ModalPanel* top = nullptr;
    for (const Engine::Ref<ModalPanel>& ref : openPanels) {
        ModalPanel* panel = ref.Get();
        if (panel->IsOpen() && panel->Owner().ActiveInHierarchy() &&
            InCurrentWorld(panel->Owner()) && (!top || panel->_openedAt > top->_openedAt))
            top = panel;
    }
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
    openPanels.emplace_back(this);
    HoldFocus(firstFocus, buttonFocus);
}

void ModalPanel::Close() {
    if (!IsOpen()) return;
    // The panels opened over it (a question about one of its rows) go with it, the top one first,
    // so that none is left standing over the scene with nothing below it to answer.
    for (ModalPanel* top = Top(); top && top != this; top = Top()) top->Close();
    Owner().SetActive(false);
    _openedAt = 0;
    std::erase(openPanels, Engine::Ref<ModalPanel>(this));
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
