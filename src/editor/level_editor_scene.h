#pragma once
// Runs the level editor scene (its builder is scenes/level_editor.cpp): the toolbar's actions,
// the status line, saving and opening, playing the level and the bot's check in the background;
// each frame it gives the input to the grid (editor/editor_grid_input.h) unless a panel of the
// kit is open, and refreshes the palette and the goals. Everything it edits lives in
// EditorSession, so playing the level and coming back finds the editor as it was.
//
// Keys, as the editor and menu actions bind them by default (game_core/game_actions.h): P or
// Start plays, O plays from the cursor, Escape or B goes back; the grid's keys are the grid
// input's. Enter or the gamepad's Back button moves the focus to the buttons
// (level_editor_focus.cpp) and Escape, B or Back brings it back to the grid.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "editor/background_check.h"
#include "editor/editor_goals.h"
#include "editor/editor_grid_input.h"
#include "editor/editor_grid_view.h"
#include "editor/editor_palette.h"
#include "editor/editor_session.h"
#include "editor/level_library.h"
#include "editor/my_levels.h"
#include "editor/share_panel.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/base_scene.h"
#include "game_ui/choice_panel.h"
#include "game_ui/confirm_panel.h"
#include "game_ui/info_panel.h"
#include "game_ui/text_entry_panel.h"
#include "level_attempt/level_attempt.h"

namespace Skipmoor::Editor {

class LevelEditorScene : public BaseScene {
    SKIPMOOR_COMPONENT(LevelEditorScene)
public:
    // Wall seconds the bot may search before the check is stopped, and the segments it may try.
    static constexpr double CHECK_SECONDS = 10.0;
    static constexpr Playtest::SearchSettings BOT_SEARCH{15, 100.0f, 3000};
    // The status line at the bottom: its box in reference pixels and its font's size.
    static constexpr Engine::Vec2 STATUS_SIZE{780.0f, 60.0f};
    static constexpr float STATUS_FONT = 18.0f;
    // Seconds of real time between two writes of the autosave while changes go on.
    static constexpr float AUTOSAVE_SECONDS = 2.0f;
    // The cursor's cell and the level's size, at the foot of the goals, wrapped within its box.
    static constexpr float CURSOR_FONT = 15.0f;
    static constexpr Engine::Vec2 CURSOR_BOX{176.0f, 60.0f};

    // Set by the scene's builder: the interface's canvas and its parts, the grid, where
    // "My levels" live (read-only in a second game) and how the bot builds a level; the button
    // the focus lands on first when it leaves the grid.
    Engine::Ref<Engine::SceneObject> Interface;
    Engine::Ref<EditorGridView> Grid;
    Engine::Ref<EditorGridInput> GridInput;
    Engine::Ref<EditorPalette> Palette;
    Engine::Ref<EditorGoals> Goals;
    Engine::Ref<MyLevels> Levels;
    Engine::Ref<TextEntryPanel> TextEntry;
    Engine::Ref<ConfirmPanel> Confirm;
    Engine::Ref<ChoicePanel> Choice;
    Engine::Ref<InfoPanel> Help;
    Engine::Ref<SharePanel> Sharing;
    Engine::Ref<Engine::Text> StatusText;
    Engine::Ref<Engine::Text> CursorText;
    Engine::Ref<Engine::Button> FirstFocus;
    std::filesystem::path LibraryRoot;
    Editor::LibraryUse LibraryUse = Editor::LibraryUse::Write;
    Attempts::AttemptSetup BotSetup;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Toolbar handlers.
    void BackButtonOnClick();
    void NewButtonOnClick();
    void LevelsButtonOnClick();
    void SaveButtonOnClick();
    void PlayButtonOnClick();
    // Plays the level with the character at the cursor, which must be on an empty cell or the
    // start; the level itself keeps its start.
    void PlayHereButtonOnClick();
    void CheckButtonOnClick();
    void UndoButtonOnClick();
    void RedoButtonOnClick();
    void StyleButtonOnClick();
    void EditCaption(size_t index);
    // Sharing (level_editor_share.cpp): the toolbar's Share shares the level as saved, and
    // "Paste a code or link" opens the level on the clipboard in the shared level's scene.
    void ShareButtonOnClick();
    void PasteButtonOnClick();
    // The selection's commands and the list of keys (level_editor_selection.cpp).
    void CopyButtonOnClick();
    void CutButtonOnClick();
    void PastePartOnClick();
    void MoveButtonOnClick();
    void FlipButtonOnClick();
    void DeleteButtonOnClick();
    // Every cell of the kind under the cursor becomes the kind in hand.
    void ReplaceButtonOnClick();
    void HelpButtonOnClick();
    // What "My levels" asks of the editor.
    void OpenSaved(const std::string& name);
    // Opens a level of "My levels" once the changes not saved are saved or discarded.
    void OpenAsked(const std::string& name);
    void PlaySaved(const std::string& name);
    void ShareSaved(const std::string& name);
    void Say(Engine::Message message);

    // What the tests read.
    // The status line's words in the current language.
    std::string Status() const { return _status.Words(); }
    bool Checking() const { return _check->Running(); }
    bool ModalOpen() const;
    // Whether the keyboard and gamepad work the buttons rather than the grid's cursor.
    bool ButtonsHaveFocus() const;

private:
    void HandleGridInput();
    // The cursor's column and row, counted from 1 as verdicts name them, and the level's size.
    void ShowCursorCell();
    // Ctrl with a letter, '?', and Escape with a part in hand.
    void HandleCommandKeys();
    // Copies the selection, onto the clipboard too; false (and says so) with nothing selected.
    bool CopySelection();
    // Keyboard and gamepad focus (level_editor_focus.cpp). HandleFocusKeys moves the focus between
    // the grid and the buttons and says whether the keys are the buttons' this frame;
    // UpdateFocus lets the buttons take it while they have it.
    bool HandleFocusKeys();
    void UpdateFocus();

    // Saves under the name; false (and says why) when the library refuses it.
    bool SaveAs(const std::string& name);
    // Saves under the level's name, or asks for one first; then calls then, if it saved.
    void SaveThen(std::function<void()> then);
    // Asks for a name, starting from what was typed, until one is saved (then then) or Cancel.
    void SaveTyped(const Engine::Message& title, const std::string& typed,
                   std::function<void()> then);
    // Does what was asked at once when nothing would be lost; else asks Save, Discard or Cancel
    // first (level_editor_unsaved.cpp).
    void AskToSave(const Engine::Message& question, const std::function<void()>& then);
    // Keeps the changes not saved in the library's autosave, at most every AUTOSAVE_SECONDS, and
    // clears it once nothing is left unsaved; offers the one of the last run back once a run.
    void KeepAutosave();
    void OfferRestore();
    void PollCheck();
    // Plays a level: the one edited, or a copy of it with the start elsewhere.
    void Play(const LevelDocument& level);
    CustomLevelFiles Files() const { return Files(EditorSession::Current().Level()); }
    static CustomLevelFiles Files(const LevelDocument& level);
    LevelLibrary Library() const { return LevelLibrary(LibraryRoot, this->LibraryUse); }

    Engine::Message _status;
    Engine::Message _cursorText;
    // Shared by copies of the component (it is never cloned in practice).
    std::shared_ptr<BackgroundCheck> _check = std::make_shared<BackgroundCheck>();
    bool _buttonsHaveFocus = false;
    float _autosaveWait = 0.0f;
};

}  // namespace Skipmoor::Editor
