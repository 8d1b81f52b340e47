// The level editor's panels from the kit: "My levels" in a list, the text field for level names
// and sign captions, and the question (the tree in scenes/level_editor.cpp).
#include "game_ui/kit_widgets.h"
#include "game_ui/list_panel.h"
#include "scenes/level_editor_parts.h"

namespace Skipmoor::EditorParts {

namespace {

using namespace UiKit;
using Editor::MyLevels;

// A row of "My levels": the picture, the name, the verdict and a button for each action.
MyLevels::Row LevelRow(MyLevels& levels, Engine::SceneObject& row, size_t index) {
    const std::string& name = row.Name();
    MyLevels::Row parts;
    parts.Picture = &Group(row, name + "Picture", {{0.0f, 0.5f}, {110, 0}, {210, 80}})
                         .AddComponent<Engine::ImageWidget>();
    parts.Picture->PreserveAspect = true;
    parts.Name = &Label(row, name + "Name", "", 22, {{0.0f, 0.5f}, {350, 18}, {260, 34}}, INK);
    parts.Verdict = &Label(row, name + "Verdict", "", MyLevels::VERDICT_FONT,
                           {{0.0f, 0.5f}, {400, -20}, {MyLevels::VERDICT_WIDTH, 40}}, INK);
    struct Button {
        const char* Name;
        MyLevels::Action Action;
        float X, Width;
    };
    using A = MyLevels::Action;
    for (const Button b :
         {Button{"Open", A::Open, 660, 92}, Button{"Copy", A::Copy, 760, 92},
          Button{"Rename", A::Rename, 860, 92}, Button{"Delete", A::Delete, 970, 110}}) {
        TextButton(row, name + b.Name, b.Name, {{0.0f, 0.5f}, {b.X, 0}, {b.Width, 50}},
                   Call(levels, [index, action = b.Action](MyLevels& l) { l.Act(index, action); }));
    }
    return parts;
}

}  // namespace

void BuildPanels(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor) {
    ListPanel& list =
        MakeListPanel(canvas, "MyLevels", "My levels", {CENTER, {0, 0}, {1100, 640}}, ListRows{});
    MyLevels& levels = list.Owner().AddComponent<MyLevels>();
    levels.List = &list;
    for (size_t i = 0; i < list.Rows.size(); ++i)
        levels.Rows.push_back(LevelRow(levels, *list.Rows[i], i));
    editor.TextEntry = &MakeTextEntryPanel(canvas, "TextEntry", {CENTER, {0, 40}, {760, 260}});
    editor.Confirm = &MakeConfirmPanel(canvas, "Confirm", {CENTER, {0, 40}, {640, 220}});
    levels.TextEntry = editor.TextEntry;
    levels.Confirm = editor.Confirm;
    levels.LibraryRoot = editor.LibraryRoot;
    levels.LibraryUse = editor.LibraryUse;
    levels.BotSetup = editor.BotSetup;
    levels.OnOpen = Call(editor, &Editor::LevelEditorScene::OpenSaved);
    levels.Say = Call(editor, &Editor::LevelEditorScene::Say);
    editor.Levels = &levels;
}

}  // namespace Skipmoor::EditorParts
