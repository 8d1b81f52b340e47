// The level editor's palette on the left and its goals on the right (the tree in
// scenes/level_editor.cpp).
#include <string>
#include <utility>

#include "editor/cell_pictures.h"
#include "editor/palette_names.h"
#include "game_core/cell_kinds.h"
#include "game_ui/kit_widgets.h"
#include "scenes/level_editor_parts.h"

namespace Skipmoor::EditorParts {

namespace {

using namespace UiKit;
using Editor::EditorGoals;
using Editor::EditorPalette;
using Editor::EditorSession;
using Editor::LevelEditorScene;
using Editor::LevelItemType;
using Editor::Tool;

// Fills the palette on the left and the goals panel on the right from the same list,
// Editor::PaletteKinds(), so a kind added there gets a palette button and, if IsGoalItem accepts
// it, a goal row. Palette buttons call ChooseTool on the current session; the - and + of a goal
// row call EditorGoals::Step. Pictures are fetched while the buttons are made, which is why
// BuildLevelEditor loads them first. BuildPalette also needs the toolbar's style caption and the
// grid's View.
constexpr float NAME_FONT = 18.0f;

// The button of a tool (kind None) or of a kind, at its place in the palette.
Engine::Button& ToolButton(Engine::SceneObject& palette, Tool tool, LevelItemType kind,
                           const Place& place) {
    auto action = [tool, kind] { EditorSession::Current().ChooseTool(tool, kind); };
    if (kind != LevelItemType::None) {
        return FramedPictureButton(palette, "Tool" + ::Level::Enums::ToString(kind),
                                   Editor::CellPicture(kind), place, action);
    }
    const char* caption = Editor::ToolName(tool);
    Engine::Button& button = TextButton(palette, std::string("Tool") + caption, Engine::Tr(caption),
                                        place, action, EditorPalette::TOOL_FONT);
    // TextButton is given no width for its text, so the caption is set again here, this time with
    // the width it has to fit.
    SetFittedText(*CaptionOf(button), Engine::Tr(caption), EditorPalette::TOOL_FONT,
                  EditorPalette::TOOL_CAPTION_WIDTH);
    return button;
}

// Row 0 lies FIRST_ROW below the panel's top and each further row ROW_PITCH lower. BuildGoals
// finds the count again by its name, the row's name with "Count" added, so the two must change
// together.
Engine::SceneObject& GoalRow(Engine::SceneObject& goals, LevelItemType kind, int row) {
    const std::string name = "Goal" + ::Level::Enums::ToString(kind);
    Engine::SceneObject& line =
        Group(goals, name,
              {TOP_LEFT,
               {100, -EditorGoals::FIRST_ROW - EditorGoals::ROW_PITCH * row},
               EditorGoals::ROW_SIZE});
    Group(line, name + "Picture", {{0.0f, 0.5f}, {22, 0}, {40, 40}})
        .AddComponent<Engine::ImageWidget>(Editor::CellPicture(kind))
        .PreserveAspect = true;
    Label(line, name + "Count", "0", 20, {{0.0f, 0.5f}, {82, 0}, {70, 40}});
    TextButton(line, name + "Less", "-", {{0.0f, 0.5f}, {140, 0}, {36, 36}},
               [kind] { EditorGoals::Step(kind, -1); });
    TextButton(line, name + "More", "+", {{0.0f, 0.5f}, {176, 0}, {36, 36}},
               [kind] { EditorGoals::Step(kind, 1); });
    return line;
}

}  // namespace

void BuildPalette(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor,
                  Engine::Text& styleCaption) {
    Engine::SceneObject& panel = Panel(canvas, "Palette", {TOP_LEFT, {88, -360}, {176, 584}});
    EditorPalette& palette = panel.AddComponent<EditorPalette>();
    palette.StyleCaption = &styleCaption;
    // The buttons do not exist yet, so their pointers start null and the loop below fills them in.
    // Six tools take up two full rows of three, so the first kind starts the third row.
    std::vector<EditorPalette::ToolButton> tools = {{nullptr, Tool::Pencil, LevelItemType::None},
                                                    {nullptr, Tool::Rectangle, LevelItemType::None},
                                                    {nullptr, Tool::Eraser, LevelItemType::None},
                                                    {nullptr, Tool::Select, LevelItemType::None},
                                                    {nullptr, Tool::Fill, LevelItemType::None},
                                                    {nullptr, Tool::Picker, LevelItemType::None}};
    for (LevelItemType kind : Editor::PaletteKinds())
        tools.push_back({nullptr, Tool::Pencil, kind});
    for (size_t i = 0; i < tools.size(); ++i) {
        const size_t column = i % 3, row = i / 3;
        // Entry 7 has column 1 and row 2, so its centre is at 88, -144. The panel is 584 high: row
        // 9 still fits at -536, but a row 10 would be centred at -592, below its foot.
        const Place place{
            TOP_LEFT,
            {32.0f + 56.0f * static_cast<float>(column), -32.0f - 56.0f * static_cast<float>(row)},
            {EditorPalette::TOOL_BUTTON_SIZE, EditorPalette::TOOL_BUTTON_SIZE}};
        tools[i].Button = &ToolButton(panel, tools[i].ChosenTool, tools[i].Kind, place);
    }
    palette.Tools = std::move(tools);
    editor.Palette = &palette;

    // The names of the kinds, beside the entry pointed at and beside the grid's cursor.
    Editor::PaletteNames& names = panel.AddComponent<Editor::PaletteNames>();
    names.Palette = &palette;
    names.View = editor.Grid->View;
    // Each pair holds the address of a field of names, which the loop sets to the new label. The
    // labels are children of the canvas, not of the panel, since the cursor's name has to stand
    // over the grid, and they start hidden with no position of their own.
    for (auto [label, name] : {std::pair{&names.EntryName, "PaletteEntryName"},
                               std::pair{&names.CursorName, "CursorKindName"}}) {
        Engine::Text& text = Label(canvas, name, "", NAME_FONT, {BOTTOM_LEFT, {}, {260, 30}});
        text.Align = Engine::TextAlign::Left;
        text.Owner().SetActive(false);
        *label = &text;
    }
}

void BuildGoals(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor) {
    Engine::SceneObject& panel = Panel(canvas, "Goals", {TOP_RIGHT, {-100, -360}, {200, 584}});
    EditorGoals& goals = panel.AddComponent<EditorGoals>();
    Label(panel, "GoalsTitle", Engine::Tr("Goals"), 24, {TOP_LEFT, {100, -24}, {180, 32}});
    goals.NoGoals = &Label(panel, "NoGoals", Engine::Tr("Place goal items\nto ask for them"), 16,
                           {TOP_LEFT, {100, -80}, {180, 60}})
                         .Owner();
    editor.CursorText = &Label(panel, "CursorCell", "", LevelEditorScene::CURSOR_FONT,
                               {BOTTOM, {0, 44}, LevelEditorScene::CURSOR_BOX});
    // Counts only the kinds that get a row, so a kind that is skipped leaves no gap in the column.
    int row = 0;
    for (LevelItemType kind : Editor::PaletteKinds()) {
        if (!::Level::Enums::IsGoalItem(kind)) continue;
        Engine::SceneObject& line = GoalRow(panel, kind, row++);
        const std::string count = line.Name() + "Count";
        goals.Rows.push_back({kind, &line, line.FindChild(count)->GetComponent<Engine::Text>()});
    }
    editor.Goals = &goals;
}

}  // namespace Skipmoor::EditorParts
