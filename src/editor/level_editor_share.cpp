// The editor's part in sharing: Share on the toolbar and on a row of "My levels", Play on a row,
// and "Paste a code or link" in "My levels".
#include "editor/level_editor_scene.h"
#include "editor/shared_level_panel.h"
#include "engine/system/clipboard.h"
#include "flow/custom_level.h"

namespace Skipmoor::Editor {

void LevelEditorScene::ShareButtonOnClick() {
    const EditorSession& session = EditorSession::Current();
    if (session.name.empty() || session.unsaved) {
        Say(Engine::Tr("Save the level first: Share sends it as it is saved."));
        return;
    }
    ShareSaved(session.name);
}

void LevelEditorScene::ShareSaved(const std::string& name) { Sharing->Share(name); }

void LevelEditorScene::PlaySaved(const std::string& name) {
    try {
        LevelLibrary library = Library();
        library.Open(name);
        CustomLevel::Set({name, library.ContentText(name), library.SettingsText(name),
                          SceneName(Scene::LevelEditor)});
        // Back from play, the list shows again.
        CustomLevel::ShowMyLevels = true;
        GoToScene(Scene::LevelHandler);
    } catch (const std::exception& error) {
        Say(Engine::Tr("Cannot play: {reason}").With("reason", std::string(error.what())));
    }
}

void LevelEditorScene::PasteButtonOnClick() {
    // A browser gives the system's clipboard later, as a dropped text (DroppedLevelOpener).
    if (Engine::Clipboard::AskForText()) {
        Say(Engine::Tr("Reading the clipboard: allow it if the browser asks."));
        return;
    }
    const std::string text = Engine::Clipboard::Text();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Say(Engine::Tr("The clipboard holds no level code or link: copy one first."));
        return;
    }
    SharedLevelPanel::OfferText(text);
    GoToScene(Scene::SharedLevel);
}

}  // namespace Skipmoor::Editor
