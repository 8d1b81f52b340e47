// What the editor asks before it would lose changes not saved: Back, New and opening a level of
// "My levels" ask Save, Discard or Cancel, and Save names the level first when it has no name.
#include "editor/level_editor_scene.h"

namespace Skipmoor::Editor {

void LevelEditorScene::AskToSave(const std::string& question, const std::function<void()>& then) {
    if (!EditorSession::Current().unsaved) {
        then();
        return;
    }
    Choice->Ask(
        question,
        {"Save", UiKit::Call(*this, [then](LevelEditorScene& self) { self.SaveThen(then); })},
        {"Discard", then});
}

void LevelEditorScene::BackButtonOnClick() {
    AskToSave("The level has changes not saved. Save them before leaving the editor?",
              UiKit::Call(*this, [](LevelEditorScene& self) { self.GoToScene(Scene::Title); }));
}

void LevelEditorScene::NewButtonOnClick() {
    AskToSave("The level has changes not saved. Save them before starting a new level?",
              UiKit::Call(*this, [](LevelEditorScene& self) {
                  self._check->Cancel();
                  EditorSession::Current().Load(StarterLevel(), "");
                  self.Say("A new level.");
              }));
}

void LevelEditorScene::OpenAsked(const std::string& name) {
    AskToSave("The level has changes not saved. Save them before opening \"" + name + "\"?",
              UiKit::Call(*this, [name](LevelEditorScene& self) { self.OpenSaved(name); }));
}

}  // namespace Skipmoor::Editor
