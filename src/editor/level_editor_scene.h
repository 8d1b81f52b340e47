#pragma once
// Runs the level editor scene: the toolbar, the palette, the goals, the resize buttons, the
// status line, and the panels for text entry, "My levels" and confirmations; the pointer, touch
// (one finger paints, two pan and pinch-zoom), keyboard and gamepad (a cursor) on the grid; and
// the bot's check in the background. Everything it edits lives in EditorSession, so playing the
// level and coming back finds the editor as it was.
//
// Keys, as the menu and editor actions bind them by default (game_core/game_actions.h): arrows
// or d-pad move the cursor, Space or A applies the tool there, Tab or X picks the next kind,
// Backspace or Y the eraser, P or Start plays, Escape or B goes back. Enter or the gamepad's Back
// button moves the focus to the buttons (level_editor_focus.cpp) and Escape, B or Back brings it
// back to the grid.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/background_check.h"
#include "editor/editor_grid_view.h"
#include "editor/editor_session.h"
#include "editor/level_library.h"
#include "editor/my_levels.h"
#include "engine/graphics/camera.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"
#include "flow/base_scene.h"
#include "game_ui/confirm_panel.h"
#include "game_ui/text_entry_panel.h"
#include "level_attempt/level_attempt.h"

namespace Skipmoor::Editor {

class LevelEditorScene : public BaseScene {
    SKIPMOOR_COMPONENT(LevelEditorScene)
public:
    // Wall seconds the bot may search before the check is stopped.
    static constexpr double CHECK_SECONDS = 10.0;
    // The zoom's limits, in cells across the screen.
    static constexpr float MIN_CELLS_ACROSS = 6.0f;
    static constexpr float MAX_CELLS_ACROSS = 160.0f;
    // The status line at the bottom: its box in reference pixels and its font's size.
    static constexpr Engine::Vec2 STATUS_SIZE{780.0f, 60.0f};
    static constexpr float STATUS_FONT = 18.0f;
    // The palette's square buttons, and the width their captions ("Rectangle") fit in.
    static constexpr float TOOL_BUTTON_SIZE = 52.0f;
    static constexpr float TOOL_CAPTION_WIDTH = TOOL_BUTTON_SIZE - 8.0f;
    static constexpr float TOOL_FONT = 11.0f;
    // The toolbar's style button, and the width its caption ("Style: Random") fits in.
    static constexpr float STYLE_BUTTON_WIDTH = 180.0f;
    static constexpr float STYLE_CAPTION_WIDTH = STYLE_BUTTON_WIDTH - 16.0f;
    static constexpr float STYLE_FONT = 20.0f;

    // Set by the scene's builder: the camera over the grid, the canvas for the interface, the
    // grid view, where "My levels" live (read-only in a second game) and how the bot builds a
    // level.
    Engine::Ref<Engine::Camera> GridCamera;
    Engine::Ref<Engine::SceneObject> Interface;
    Engine::Ref<EditorGridView> Grid;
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
    void CheckButtonOnClick();
    void UndoButtonOnClick();
    void RedoButtonOnClick();
    void StyleButtonOnClick();
    void ZoomBy(float factor);
    void EditCaption(size_t index);
    // A tool (kind None), or a kind to paint with the pencil or rectangle in hand.
    void ChooseTool(Tool tool, LevelItemType kind);

    // What the tests read.
    const std::string& Status() const { return _status; }
    bool Checking() const { return _check->Running(); }
    bool ModalOpen() const;
    // Whether the keyboard and gamepad work the buttons rather than the grid's cursor.
    bool ButtonsHaveFocus() const;

private:
    // Interface builders (level_editor_interface.cpp).
    void BuildToolbar(Engine::SceneObject& canvas);
    void BuildPalette(Engine::SceneObject& canvas);
    void BuildGoals(Engine::SceneObject& canvas);
    void BuildBottomBar(Engine::SceneObject& canvas);
    void BuildMyLevels(Engine::SceneObject& canvas);
    void RefreshInterface();

    // The grid's input (level_editor_input.cpp).
    void HandleGridInput();
    void HandleTouches();
    void HandleMouse();
    void HandleKeys();
    // Whether a screen point lies on the grid's part of the screen, at least margin inside it.
    bool InEditingArea(Engine::Vec2 screen, float margin = 0.0f) const;
    Cell CellUnder(Engine::Vec2 screen) const;
    void StrokeTo(Cell cell);
    void ApplyCamera();
    void KeepCursorInView();

    // Keyboard and gamepad focus (level_editor_focus.cpp). HandleFocusKeys moves the focus between
    // the grid and the buttons and says whether the keys are the buttons' this frame;
    // UpdateFocus lets the buttons of the part in focus take it.
    bool HandleFocusKeys();
    void UpdateFocus();

    void OpenSaved(const std::string& name);
    void SaveAs(const std::string& name);

    void PollCheck();
    void Say(std::string message);
    CustomLevelFiles Files() const;
    LevelLibrary Library() const { return LevelLibrary(LibraryRoot, this->LibraryUse); }

    std::string _status;
    // Shared by copies of the component (it is never cloned in practice).
    std::shared_ptr<BackgroundCheck> _check = std::make_shared<BackgroundCheck>();
    std::optional<Cell> _lastStrokeCell;
    std::optional<Engine::Vec2> _panFrom;
    // Two fingers: their distance and middle in the previous frame.
    std::optional<std::pair<float, Engine::Vec2>> _pinch;
    bool _touchStroke = false;

    Engine::Ref<Engine::Text> _statusText;
    Engine::Ref<Engine::Text> _styleText;
    std::vector<std::pair<Engine::Ref<Engine::Button>, std::pair<Tool, LevelItemType>>>
        _toolButtons;
    Engine::Ref<Engine::Button> _checkButton;
    struct GoalRow {
        LevelItemType Kind;
        Engine::Ref<Engine::SceneObject> Row;
        Engine::Ref<Engine::Text> Count;
    };
    std::vector<GoalRow> _goalRows;
    Engine::Ref<Engine::Text> _noGoals;

    Engine::Ref<TextEntryPanel> _textEntry;
    Engine::Ref<ConfirmPanel> _confirm;
    Engine::Ref<MyLevels> _myLevels;

    bool _buttonsHaveFocus = false;
    // The button the focus lands on when it leaves the grid or a panel: the last one it was on.
    Engine::Ref<Engine::Button> _firstFocus;

    int _shownRevision = -1;
    ::Level::Enums::LevelStyle _paletteStyle = ::Level::Enums::LevelStyle::Last;
};

}  // namespace Skipmoor::Editor
