// The editor's interface, laid out on the logical screen of 1280 x 720:
//
//   EditorCanvas
//   ├── Toolbar        Back New Levels Save Play Check Undo Redo Style Sign1 Sign2 Zoom+ Zoom-
//   ├── Palette        Pencil, Rectangle, Eraser, then a button per cell kind
//   ├── Goals          a row per goal kind placed: its count with - and +
//   ├── BottomBar      the status line, and + / - rows or columns at each edge
//   ├── MyLevels       the saved levels, five a page: picture, name, verdict, Open Copy Rename
//   Delete ├── TextEntry      a title, the text typed, OK and Cancel └── Confirm        a question,
//   Yes and No
//
// The grid is drawn in the world between the palette, the toolbar, the goals and the bottom bar.
#include "editor/cell_pictures.h"
#include "editor/level_editor_scene.h"
#include "game_ui/kit_widgets.h"

namespace Skipmoor::Editor {

namespace {

using namespace UiKit;

std::string StyleName(::Level::Enums::LevelStyle style) {
    return style == ::Level::Enums::LevelStyle::None ? "Random" : ::Level::Enums::ToString(style);
}

}  // namespace

// Lays the buttons out from left to right by walking one table, so the order of its entries is the
// order on screen. Widths and the pointers kept below are chosen by an entry's name: a renamed
// entry gets the common width and leaves its pointer unset.
void LevelEditorScene::BuildToolbar(Engine::SceneObject& canvas) {
    Engine::SceneObject& bar = Panel(canvas, "Toolbar", {{0.5f, 1.0f}, {0, -32}, {1280, 64}});
    struct Entry {
        const char* Name;
        const char* Caption;
        std::function<void(LevelEditorScene&)> Action;
    };
    // Zoom in passes 0.8 and zoom out 1.25; their product is 1, so one press of each cancels the
    // other's factor.
    const Entry entries[] = {
        {"BackButton", "Back", [](auto& s) { s.BackButtonOnClick(); }},
        {"NewButton", "New", [](auto& s) { s.NewButtonOnClick(); }},
        {"LevelsButton", "Levels", [](auto& s) { s.LevelsButtonOnClick(); }},
        {"SaveButton", "Save", [](auto& s) { s.SaveButtonOnClick(); }},
        {"PlayButton", "Play", [](auto& s) { s.PlayButtonOnClick(); }},
        {"CheckButton", "Check", [](auto& s) { s.CheckButtonOnClick(); }},
        {"UndoButton", "Undo", [](auto& s) { s.UndoButtonOnClick(); }},
        {"RedoButton", "Redo", [](auto& s) { s.RedoButtonOnClick(); }},
        {"StyleButton", "Style", [](auto& s) { s.StyleButtonOnClick(); }},
        {"Sign1Button", "Sign 1", [](auto& s) { s.EditCaption(0); }},
        {"Sign2Button", "Sign 2", [](auto& s) { s.EditCaption(1); }},
        {"ZoomInButton", "+", [](auto& s) { s.ZoomBy(1.0f / 1.25f); }},
        {"ZoomOutButton", "-", [](auto& s) { s.ZoomBy(1.25f); }},
    };
    float x = 40.0f;
    for (const Entry& entry : entries) {
        const std::string name = entry.Name;
        const float width = name == "StyleButton"                               ? STYLE_BUTTON_WIDTH
                            : name == "ZoomInButton" || name == "ZoomOutButton" ? 50.0f
                                                                                : 84.0f;
        // x moves from the left edge of a button to its centre, where it is placed, then to the
        // next left edge past a gap of 5: the first button spans 40 to 124 with its centre at 82,
        // and the second starts at 129.
        x += width * 0.5f;
        Engine::Button& button =
            TextButton(bar, entry.Name, entry.Caption, {{0.0f, 0.5f}, {x, 0}, {width, 50}},
                       Call(*this, entry.Action));
        x += width * 0.5f + 5.0f;
        if (std::string(entry.Name) == "StyleButton") _styleText = CaptionOf(button);
        if (std::string(entry.Name) == "SaveButton") _firstFocus = &button;
        if (std::string(entry.Name) == "CheckButton") _checkButton = &button;
    }
}

void LevelEditorScene::BuildPalette(Engine::SceneObject& canvas) {
    Engine::SceneObject& palette = Panel(canvas, "Palette", {TOP_LEFT, {88, -360}, {176, 584}});
    // LevelItemType::None marks an entry as a plain tool rather than a cell kind. These three stay
    // first and in the order of TOOL_NAMES, which is read with the same index.
    std::vector<std::pair<Tool, LevelItemType>> tools = {{Tool::Pencil, LevelItemType::None},
                                                         {Tool::Rectangle, LevelItemType::None},
                                                         {Tool::Eraser, LevelItemType::None}};
    for (LevelItemType kind : PaletteKinds()) tools.emplace_back(Tool::Pencil, kind);
    const char* TOOL_NAMES[] = {"Pencil", "Rectangle", "Eraser"};
    for (size_t i = 0; i < tools.size(); ++i) {
        const auto [tool, kind] = tools[i];
        // Three buttons a row, 56 apart: entry 4 falls in column 1 of row 1, and its centre lies
        // 88 right of and 88 below the panel's top left corner.
        const size_t column = i % 3, row = i / 3;
        const Place place{
            TOP_LEFT,
            {32.0f + 56.0f * static_cast<float>(column), -32.0f - 56.0f * static_cast<float>(row)},
            {TOOL_BUTTON_SIZE, TOOL_BUTTON_SIZE}};
        // Copied in by name: the browser build's clang 14 cannot capture structured bindings.
        auto action = Call(
            *this, [tool = tool, kind = kind](LevelEditorScene& s) { s.ChooseTool(tool, kind); });
        Engine::Button* button;
        if (kind == LevelItemType::None) {
            button = &TextButton(palette, std::string("Tool") + TOOL_NAMES[i], TOOL_NAMES[i], place,
                                 action, TOOL_FONT);
            SetFittedText(*CaptionOf(*button), TOOL_NAMES[i], TOOL_FONT, TOOL_CAPTION_WIDTH);
        } else {
            // RefreshInterface looks the picture up again as the button's name followed by
            // Picture, to change it with the style.
            button = &FramedPictureButton(palette, "Tool" + ::Level::Enums::ToString(kind),
                                          CellPicture(kind), place, action);
        }
        _toolButtons.emplace_back(*button, tools[i]);
    }
}

void LevelEditorScene::BuildGoals(Engine::SceneObject& canvas) {
    Engine::SceneObject& goals = Panel(canvas, "Goals", {TOP_RIGHT, {-100, -360}, {200, 584}});
    Label(goals, "GoalsTitle", "Goals", 24, {TOP_LEFT, {100, -24}, {180, 32}});
    _noGoals = &Label(goals, "NoGoals", "Place goal items\nto ask for them", 16,
                      {TOP_LEFT, {100, -80}, {180, 60}});
    // A row is made for every goal kind in the palette, placed or not, and RefreshInterface later
    // shows, hides and stacks them. Building them once leaves a change of the level with only
    // texts, visibility and positions to update.
    int row = 0;
    for (LevelItemType kind : PaletteKinds()) {
        if (!::Level::Enums::IsGoalItem(kind)) continue;
        const std::string name = "Goal" + ::Level::Enums::ToString(kind);
        // Rows sit 50 apart starting 70 below the top. RefreshInterface repeats these numbers and
        // the size, so a change here has to be made there too.
        Engine::SceneObject& line =
            Group(goals, name, {TOP_LEFT, {100, -70.0f - 50.0f * row}, {190, 46}});
        Group(line, name + "Picture", {{0.0f, 0.5f}, {22, 0}, {40, 40}})
            .AddComponent<Engine::ImageWidget>(CellPicture(kind))
            .PreserveAspect = true;
        Engine::Text& count =
            Label(line, name + "Count", "0", 20, {{0.0f, 0.5f}, {82, 0}, {70, 40}});
        // SetGoal clamps the count, so it is read back to tell whether the press did anything: at
        // 0 the button asks for -1, still gets 0 and reports no change. The session is looked up
        // at the press, not when the button is built.
        TextButton(line, name + "Less", "-", {{0.0f, 0.5f}, {140, 0}, {36, 36}},
                   Call(*this, [kind](LevelEditorScene&) {
                       EditorSession::Current().Change([kind](LevelDocument& level) {
                           const int32_t before = level.GoalCount(kind);
                           level.SetGoal(kind, before - 1);
                           return level.GoalCount(kind) != before;
                       });
                   }));
        TextButton(line, name + "More", "+", {{0.0f, 0.5f}, {176, 0}, {36, 36}},
                   Call(*this, [kind](LevelEditorScene&) {
                       EditorSession::Current().Change([kind](LevelDocument& level) {
                           const int32_t before = level.GoalCount(kind);
                           level.SetGoal(kind, before + 1);
                           return level.GoalCount(kind) != before;
                       });
                   }));
        _goalRows.push_back({kind, &line, &count});
        ++row;
    }
}

void LevelEditorScene::BuildBottomBar(Engine::SceneObject& canvas) {
    Engine::SceneObject& bar = Panel(canvas, "BottomBar", {{0.5f, 0.0f}, {0, 34}, {1280, 68}});
    _statusText =
        &Label(bar, "EditorStatus", _status, STATUS_FONT, {BOTTOM_LEFT, {400, 34}, STATUS_SIZE});
    struct Resize {
        const char* Name;
        const char* Caption;
        Edge Side;
        int32_t Count;
    };
    // Each edge takes two neighbouring entries, growing first and shrinking second, because the
    // layout below works out the place from the index alone.
    const Resize buttons[] = {
        {"GrowTop", "Top +", Edge::Top, 1},          {"ShrinkTop", "Top -", Edge::Top, -1},
        {"GrowBottom", "Bottom +", Edge::Bottom, 1}, {"ShrinkBottom", "Bottom -", Edge::Bottom, -1},
        {"GrowLeft", "Left +", Edge::Left, 1},       {"ShrinkLeft", "Left -", Edge::Left, -1},
        {"GrowRight", "Right +", Edge::Right, 1},    {"ShrinkRight", "Right -", Edge::Right, -1},
    };
    for (size_t i = 0; i < std::size(buttons); ++i) {
        // A copy for the button's action to capture, since the table is gone by the time it is
        // pressed.
        const Resize b = buttons[i];
        // A pair shares a column, with the even entry above the odd one: ShrinkLeft is entry 5, so
        // it lands in column 2 at x -206 and y 18.
        const size_t column = i / 2;
        const Place place{
            BOTTOM_RIGHT,
            {-418.0f + 106.0f * static_cast<float>(column), i % 2 == 0 ? 50.0f : 18.0f},
            {100, 30}};
        TextButton(bar, b.Name, b.Caption, place,
                   Call(*this,
                        [b](LevelEditorScene&) {
                            EditorSession::Current().Change([b](LevelDocument& level) {
                                return level.Resize(b.Side, b.Count);
                            });
                        }),
                   16.0f);
    }
}

void LevelEditorScene::RefreshInterface() {
    EditorSession& session = EditorSession::Current();
    // The highlight is set on each call, ahead of the revision test, because the chosen tool and
    // kind are held beside the level and may change while the revision stands still.
    for (auto& [button, tool] : _toolButtons) {
        if (!button) continue;
        // A tool button follows the tool alone, and a kind's button is lit for both pencil and
        // rectangle: with the rectangle and a kind chosen two buttons light up, with the eraser
        // only its own.
        const bool chosen = tool.second == LevelItemType::None
                                ? session.tool == tool.first
                                : session.tool != Tool::Eraser && session.kind == tool.second;
        ShowSelected(*button, chosen);
    }
    // From here on everything shown comes from the level, so an unchanged revision ends the work
    // early.
    if (_shownRevision == session.revision) return;
    _shownRevision = session.revision;
    const LevelDocument& level = session.Level();
    if (_paletteStyle != level.Settings().LevelStyle) {
        // The ground and the enemy wear the style's pictures.
        _paletteStyle = level.Settings().LevelStyle;
        // The new style's pictures are loaded before CellPicture hands them to the buttons below.
        LoadCellPictures(_paletteStyle);
        if (_styleText) {
            SetFittedText(*_styleText, "Style: " + StyleName(_paletteStyle), STYLE_FONT,
                          STYLE_CAPTION_WIDTH);
        }
        for (auto& [button, tool] : _toolButtons) {
            Engine::SceneObject* picture =
                button ? button->Owner().FindChild(button->Owner().Name() + "Picture") : nullptr;
            if (picture && tool.second != LevelItemType::None) {
                picture->GetComponent<Engine::ImageWidget>()->SetSprite(CellPicture(tool.second));
            }
        }
    }
    bool any = false;
    for (GoalRow& row : _goalRows) {
        const int32_t placed = level.CountOf(row.Kind);
        row.Row->SetActive(placed > 0);
        any = any || placed > 0;
        // Reads as asked over placed, such as 2 / 5.
        row.Count->SetText(std::to_string(level.GoalCount(row.Kind)) + " / " +
                           std::to_string(placed));
    }
    // The hint shares the space of the first rows, so it shows only while no row does.
    _noGoals->Owner().SetActive(!any);
    // The rows of the kinds placed stack from the top.
    int shown = 0;
    // Hidden rows take no place: when only the first and third kinds are placed, the third moves
    // up to -120, right below the first at -70.
    for (GoalRow& row : _goalRows) {
        if (!row.Row->ActiveSelf()) continue;
        row.Row->GetComponent<Engine::RectLayout>()->Place(TOP_LEFT, {100, -70.0f - 50.0f * shown},
                                                           {190, 46});
        ++shown;
    }
}

}  // namespace Skipmoor::Editor
