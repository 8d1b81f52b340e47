// What the editor does not to lose changes not saved: Back, New and opening a level of "My
// levels" ask Save, Discard or Cancel (Save names the level first when it has no name), and the
// changes are kept in the library's autosave through a crash or a restart, offered back at the
// next run's first open.
#include "editor/level_editor_scene.h"

#include <utility>

#include "engine/time.h"
#include "engine/util/log.h"

namespace Skipmoor::Editor {

void LevelEditorScene::AskToSave(const Engine::Message& question,
                                 const std::function<void()>& then) {
    if (!EditorSession::Current().unsaved) {
        then();
        return;
    }
    Choice->Ask(question,
                {Engine::Tr("Save"),
                 UiKit::Call(*this, [then](LevelEditorScene& self) { self.SaveThen(then); })},
                {Engine::Tr("Discard"), then});
}

void LevelEditorScene::BackButtonOnClick() {
    AskToSave(Engine::Tr("The level has changes not saved. Save them before leaving the editor?"),
              UiKit::Call(*this, [](LevelEditorScene& self) {
                  // Discarded or saved, nothing is kept to be offered back.
                  if (EditorSession::Current().unsaved)
                      EditorSession::Current().Load(StarterLevel(), "");
                  self.KeepAutosave();
                  self.GoToScene(Scene::Title);
              }));
}

void LevelEditorScene::KeepAutosave() {
    EditorSession& session = EditorSession::Current();
    _autosaveWait -= Engine::Time::UnscaledDeltaTime();
    if (Library().IsReadOnly() || session.InStroke()) return;
    const bool pending = session.unsaved && session.revision != session.autosaved;
    const bool stale = !session.unsaved && session.autosaved != -1;
    if (!(pending && _autosaveWait <= 0.0f) && !stale) return;
    try {
        if (stale) Library().ClearAutosave();
        else Library().Autosave(session.Level(), session.name);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("The level could not be kept for a restart: ") +
                           error.what());
    }
    // A write that failed is tried again with the next change.
    session.autosaved = stale ? -1 : session.revision;
    _autosaveWait = AUTOSAVE_SECONDS;
}

void LevelEditorScene::OfferRestore() {
    EditorSession& session = EditorSession::Current();
    if (std::exchange(session.restoreOffered, true) || Library().IsReadOnly()) return;
    std::optional<LevelLibrary::AutosavedLevel> kept = Library().Autosaved();
    if (!kept) return;
    auto restore = [kept = std::move(*kept)](LevelEditorScene& self) {
        EditorSession& now = EditorSession::Current();
        now.Load(kept.Level, LevelLibrary::IsSafeName(kept.Name) ? kept.Name : "");
        now.unsaved = true;
        self.Say(Engine::Tr("The level not saved is back; save it to keep it."));
    };
    auto discard = [](LevelEditorScene& self) { self.Library().ClearAutosave(); };
    Choice->Ask(Engine::Tr("A level was not saved when the editor closed last time. Restore it?"),
                {Engine::Tr("Restore"), UiKit::Call(*this, restore)},
                {Engine::Tr("Discard"), UiKit::Call(*this, discard)});
}

void LevelEditorScene::NewButtonOnClick() {
    AskToSave(Engine::Tr("The level has changes not saved. Save them before starting a new level?"),
              UiKit::Call(*this, [](LevelEditorScene& self) {
                  self._check->Cancel();
                  EditorSession::Current().Load(StarterLevel(), "");
                  self.Say(Engine::Tr("A new level."));
              }));
}

void LevelEditorScene::OpenAsked(const std::string& name) {
    AskToSave(Engine::Tr("The level has changes not saved. Save them before opening \"{name}\"?")
                  .With("name", name),
              UiKit::Call(*this, [name](LevelEditorScene& self) { self.OpenSaved(name); }));
}

}  // namespace Skipmoor::Editor
