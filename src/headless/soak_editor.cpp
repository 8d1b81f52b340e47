#include "headless/soak_editor.h"

#include <array>
#include <chrono>
#include <string_view>

#include "editor/editor_session.h"
#include "editor/level_editor_scene.h"
#include "engine/actions/key_names.h"
#include "game_ui/modal_panel.h"

namespace Skipmoor::Headless {

namespace {

using Editor::Cell;
using Editor::EditorSession;
using Editor::LevelEditorScene;
using Editor::LevelItemType;

// A visit ends after this much simulated time outside the bot's checks.
constexpr double VISIT_SECONDS = 40.0;
// A check that has not given its verdict this long after its own limit has stopped answering.
constexpr double CHECK_GRACE_SECONDS = 30.0;
// More panels than the editor ever stacks.
constexpr int MOST_PANELS = 4;
// Backspaces that clear any name the text field offers.
constexpr int CLEARING_KEYS = 24;

// Ordinary names come from a few, so that saves replace levels and deletes keep up with them.
constexpr std::array<std::string_view, 4> ORDINARY_NAMES = {"Moor", "Moor 2", "Bog", "Fen"};
// Names the library must refuse (or the text field must trim) without losing anything.
const std::array<std::string, 14> HOSTILE_NAMES = {"",
                                                   "   ",
                                                   ".",
                                                   "..",
                                                   "../escaped",
                                                   "a/b",
                                                   "a\\b",
                                                   ".hide",
                                                   "CON",
                                                   "nul\x01"
                                                   "ed",
                                                   "\xff\xfe",
                                                   std::string(300, 'x'),
                                                   "tab\there",
                                                   " Moor "};

constexpr std::array<std::string_view, 8> RESIZE_BUTTONS = {
    "GrowTop",  "ShrinkTop",  "GrowBottom", "ShrinkBottom",
    "GrowLeft", "ShrinkLeft", "GrowRight",  "ShrinkRight"};

Engine::Key KeyOf(std::string_view name) {
    const std::optional<Engine::Key> key = Engine::KeyNamed(name);
    if (!key) throw SoakFailure("no key is called " + std::string(name));
    return *key;
}

}  // namespace

void EditorVisit::Enter() {
    ++_counts.Visits;
    _since = _game.Seconds();
}

LevelEditorScene& EditorVisit::Scene() {
    LevelEditorScene* editor = _game.World().FindObjectOfType<LevelEditorScene>();
    if (!editor) throw SoakFailure("the level editor is gone");
    return *editor;
}

void EditorVisit::Act() {
    LevelEditorScene& editor = Scene();
    const double roll = std::uniform_real_distribution(0.0, 1.0)(_random);
    if (_game.Seconds() - _since > VISIT_SECONDS) {
        Leave();
        return;
    }
    if (roll < 0.35) {
        Paint(editor);
    } else if (roll < 0.45) {
        Click(std::string(RESIZE_BUTTONS.at(Between(0, RESIZE_BUTTONS.size() - 1))));
        ++_counts.Resizes;
    } else if (roll < 0.58) {
        for (int i = Between(1, 4); i > 0; --i) Click(Chance(0.6) ? "UndoButton" : "RedoButton");
        ++_counts.UndosRedos;
    } else if (roll < 0.70) {
        Save();
    } else if (roll < 0.84) {
        InLibrary();
    } else if (roll < 0.92) {
        Check(editor);
    } else if (roll < 0.95) {
        Click("NewButton");
        if (_game.Find("Choice")) Click(Chance(0.7) ? "ChoiceSecond" : "ChoiceCancel");
    } else {
        Click("StyleButton");
    }
    if (_game.World().ActiveSceneName() == "LevelEditor") CloseStrayPanels();
}

// Takes a random tool or kind from the palette and drags it over a few cells, some of them
// beyond the level's edges.
void EditorVisit::Paint(LevelEditorScene& editor) {
    const auto& tools = editor.Palette->Tools;
    if (!_game.Click(tools.at(Between(0, static_cast<int>(tools.size()) - 1)).Button->Owner()))
        throw SoakFailure("a palette button is not shown");
    const Editor::LevelDocument& level = EditorSession::Current().Level();
    Cell cell{Between(-2, level.Rows() + 1), Between(-2, level.Columns() + 1)};
    auto screen = [&](Cell at) {
        return editor.Grid->View
            ->WorldToScreen(Engine::Vec3(Editor::EditorGridView::CellCenter(at), 0.0f))
            .XY();
    };
    Engine::InputState& input = Engine::Input::State();
    input.PressMouse(Engine::MouseButton::Left, screen(cell));
    _game.Frames(1);
    for (int step = Between(0, 6); step > 0; --step) {
        cell = {cell.Row + Between(-1, 1), cell.Column + Between(-1, 2)};
        input.Pointer = screen(cell);
        _game.Frames(1);
    }
    input.ReleaseMouse(Engine::MouseButton::Left, screen(cell));
    _game.Frames(1);
    ++_counts.Strokes;
}

// Types an ordinary or a hostile name into the text field shown, over what it offered.
void EditorVisit::Type(const std::string& panel) {
    if (!_game.Find(panel)) return;
    for (int i = 0; i < CLEARING_KEYS; ++i) _game.Tap(KeyOf("Backspace"));
    Engine::Input::State().Text =
        Chance(0.35) ? HOSTILE_NAMES.at(Between(0, HOSTILE_NAMES.size() - 1))
                     : std::string(ORDINARY_NAMES.at(Between(0, ORDINARY_NAMES.size() - 1)));
    _game.Frames(1);
    Click(panel + "Ok");
}

void EditorVisit::Save() {
    Click("SaveButton");
    Type("TextEntry");
    const std::string& status = Scene().Status();
    if (status.starts_with("Saved as")) ++_counts.Saves;
    else ++_counts.RefusedNames;
}

// Opens "My levels" and does one thing to one of the levels shown: opens (or keeps the changes
// when asked), copies, renames, deletes (or keeps it at the question) or plays it.
void EditorVisit::InLibrary() {
    Click("LevelsButton");
    Idle(0.1, 0.5);
    int rows = 0;
    while (rows < 5 && !_game.TextOf("Entry" + std::to_string(rows) + "Name").empty()) ++rows;
    if (rows > 0) {
        const std::string row = "Entry" + std::to_string(Between(0, rows - 1));
        static constexpr std::array<std::string_view, 5> ACTIONS = {"Open", "Copy", "Rename",
                                                                    "Delete", "Play"};
        const std::string action(ACTIONS.at(Between(0, ACTIONS.size() - 1)));
        Click(row + action);
        ++_counts.LibraryActions;
        if (action == "Rename") Type("TextEntry");
        if (action == "Delete") Click(Chance(0.8) ? "ConfirmYes" : "ConfirmNo");
        // Opening another level over changes not saved asks first.
        if (action == "Open" && _game.Find("Choice"))
            Click(Chance(0.7) ? "ChoiceSecond" : "ChoiceCancel");
        if (action == "Play") {
            ExpectScene("LevelHandler", row + action);
            ++_counts.TestPlays;
            return;
        }
    }
    if (_game.Find("MyLevels")) Click("MyLevelsClose");
}

// Starts the bot's check and waits for its verdict, or stops it after a moment.
void EditorVisit::Check(const LevelEditorScene& editor) {
    using Clock = std::chrono::steady_clock;
    Click("CheckButton");
    ++_counts.Checks;
    if (Chance(0.3)) {
        Idle(0.1, 1.0);
        if (editor.Checking()) {
            Click("CheckButton");
            ++_counts.CheckCancels;
        }
    }
    const auto until = Clock::now() + std::chrono::duration<double>(
                                          LevelEditorScene::CHECK_SECONDS + CHECK_GRACE_SECONDS);
    while (editor.Checking()) {
        if (Clock::now() > until) throw SoakFailure("the bot's check gave no verdict in time");
        _game.Frames(1);
    }
    if (EditorSession::Current().verdict) ++_counts.Verdicts;
    _since = _game.Seconds();
}

// Back to the title; changes not saved are discarded when the editor asks. With nothing to lose
// the editor is gone within the click.
void EditorVisit::GoBack() {
    Click("BackButton");
    if (_game.World().ActiveSceneName() == "LevelEditor" && Scene().Choice->IsOpen())
        Click("ChoiceSecond");
    ExpectScene("Title", "the editor's Back");
}

// Test-plays the level, or goes back to the title.
void EditorVisit::Leave() {
    if (Chance(0.5)) {
        GoBack();
        return;
    }
    const bool flagPlaced = EditorSession::Current().Level().CountOf(LevelItemType::Finish) > 0;
    Click("PlayButton");
    if (!flagPlaced) {
        if (!Scene().Status().starts_with("Place the goal flag"))
            throw SoakFailure("the editor's Play without a goal flag said: " + Scene().Status());
        GoBack();
        return;
    }
    ExpectScene("LevelHandler", "the editor's Play");
    ++_counts.TestPlays;
}

// Every action closes what it opened, but panels can stand over one another: "My levels" shows
// again a frame after a play, and the click of that frame may open the name field over it. A
// player closes them top first, each with Escape ("My levels" now and then with its button), and
// each goes at once.
void EditorVisit::CloseStrayPanels() {
    for (int i = 0; i < MOST_PANELS && ModalPanel::Top(); ++i) {
        // By name: a panel's object shows only while it is open.
        const std::string name = ModalPanel::Top()->Owner().Name();
        if (name == "MyLevels" && Chance(0.5)) {
            Click("MyLevelsClose");
        } else {
            _game.Tap(KeyOf("Escape"));
            _game.Frames(1);
        }
        if (_game.Find(name)) throw SoakFailure("the editor's panel " + name + " stays open");
    }
    if (ModalPanel::Top()) throw SoakFailure("the editor's panels stay open after Escape");
}

}  // namespace Skipmoor::Headless
