// The level editor's panels from the kit: "My levels" in a list, the text field for level names
// and sign captions, the questions, and the share panel (the tree in scenes/level_editor.cpp).
#include "editor/shared_level.h"
#include "editor/shared_level_panel.h"
#include "engine/util/browser_page.h"
#include "game_ui/choice_panel.h"
#include "game_ui/info_panel.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/list_panel.h"
#include "scenes/level_editor_parts.h"

namespace Skipmoor::EditorParts {

namespace {

using namespace UiKit;
using Editor::MyLevels;

// Makes the editor's panels and ties them to each other and to the scene. The saved levels'
// component sits on the list panel's own object, and each of its rows is a set of widgets whose
// buttons report a row index and an action to MyLevels::Act. BuildPanels copies the library's root
// and use and the bot's setup from the scene, so BuildLevelEditor has to set those first. Requests
// that concern the scene come back through callbacks such as OnPlay and OnShare.
constexpr float ROW_BUTTON_FONT = 18.0f;

// A row of "My levels": the picture, the name, the verdict and a button for each action.
MyLevels::Row LevelRow(MyLevels& levels, Engine::SceneObject& row, size_t index) {
    // Every child's name starts with the row's own name, and a button's ends in its untranslated
    // caption, so the names stay the same whatever the language.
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
    // X is the centre, and neighbours are 4 apart: Play covers 563 to 637 and Open 641 to 719.
    // Widening one button means moving those after it.
    for (const Button b : {Button{Engine::TrLater("Play"), A::Play, 600, 74},
                           Button{Engine::TrLater("Open"), A::Open, 680, 78},
                           Button{Engine::TrLater("Share"), A::Share, 764, 82},
                           Button{Engine::TrLater("Copy"), A::Copy, 848, 78},
                           Button{Engine::TrLater("Rename"), A::Rename, 938, 94},
                           Button{Engine::TrLater("Delete"), A::Delete, 1030, 82}}) {
        // The index is the row's place in the list, fixed when the row is built, not the number of
        // a saved level. Both it and the action are captured by value, as b ends with the loop.
        TextButton(row, name + b.Name, Engine::Tr(b.Name), {{0.0f, 0.5f}, {b.X, 0}, {b.Width, 50}},
                   Call(levels, [index, action = b.Action](MyLevels& l) { l.Act(index, action); }),
                   ROW_BUTTON_FONT);
    }
    return parts;
}

// The share panel: its title, the link as a QR code, the line on what sharing allows, how the
// last action went, and Copy, Export and Close.
Editor::SharePanel& SharePanel(Engine::SceneObject& canvas,
                               const Editor::LevelEditorScene& editor) {
    Engine::SceneObject& panel = Panel(canvas, "Share", {CENTER, {0, 0}, {760, 640}});
    Editor::SharePanel& share = panel.AddComponent<Editor::SharePanel>();
    share.Title = &Label(panel, "ShareTitle", "", 28, {TOP, {0, -50}, {680, 40}}, INK);
    share.QrCode = &Group(panel, "ShareQrCode", {TOP, {0, -250}, {330, 330}})
                        .AddComponent<Engine::ImageWidget>();
    // Keeps the code's modules square; a stretched QR code may not scan.
    share.QrCode->PreserveAspect = true;
    Label(panel, "ShareLine", Engine::Tr(Editor::SharedLevelPanel::SHARING_LINE), 16,
          {TOP, {0, -440}, {680, 24}}, INK);
    share.Message = &Label(panel, "ShareMessage", "", 16, {TOP, {0, -476}, {700, 44}}, INK);
    TextButton(panel, "ShareCopy", Engine::Tr("Copy"), {BOTTOM, {-220, 50}, {160, 52}},
               Call(share, &Editor::SharePanel::CopyButtonOnClick));
    TextButton(panel, "ShareExport", Engine::Tr("Export"), {BOTTOM, {0, 50}, {160, 52}},
               Call(share, &Editor::SharePanel::ExportButtonOnClick));
    share.CloseButton =
        &TextButton(panel, "ShareClose", Engine::Tr("Close"), {BOTTOM, {220, 50}, {160, 52}},
                    Call(share, [](Editor::SharePanel& s) { s.Close(); }));
    share.LibraryRoot = editor.LibraryRoot;
    share.LibraryUse = editor.LibraryUse;
    // The web page's links are of its own address; the desktop's, of the published page.
    const std::string page = Engine::PageAddress();
    share.PageAddress = page.empty() ? std::string(Editor::PUBLISHED_PAGE) : page;
    panel.SetActive(false);
    return share;
}

}  // namespace

// Later panels are drawn over earlier ones, so the list comes first, and the text field, the
// questions and the share panel, which can be called for from it, come after.
void BuildPanels(Engine::SceneObject& canvas, Editor::LevelEditorScene& editor) {
    ListPanel& list = MakeListPanel(canvas, "MyLevels", Engine::Tr("My levels"),
                                    {CENTER, {0, 0}, {1100, 640}}, ListRows{});
    MyLevels& levels = list.Owner().AddComponent<MyLevels>();
    levels.List = &list;
    // Keeps levels.Rows in step with list.Rows: entry i of both is the same line, and i is also
    // the index its buttons pass to Act.
    for (size_t i = 0; i < list.Rows.size(); ++i)
        levels.Rows.push_back(LevelRow(levels, *list.Rows[i], i));
    editor.TextEntry = &MakeTextEntryPanel(canvas, "TextEntry", {CENTER, {0, 40}, {760, 260}});
    editor.Help = &MakeInfoPanel(canvas, "Help", {CENTER, {0, 0}, {820, 470}}, 20);
    editor.Confirm = &MakeConfirmPanel(canvas, "Confirm", {CENTER, {0, 40}, {640, 220}});
    editor.Choice = &MakeChoicePanel(canvas, "Choice", {CENTER, {0, 40}, {680, 240}});
    // The scene and the saved levels share one text field and one question panel, so these copies
    // must come after the scene's pointers are set above.
    levels.TextEntry = editor.TextEntry;
    levels.Confirm = editor.Confirm;
    levels.LibraryRoot = editor.LibraryRoot;
    levels.LibraryUse = editor.LibraryUse;
    levels.BotSetup = editor.BotSetup;
    levels.OnPlay = Call(editor, &Editor::LevelEditorScene::PlaySaved);
    levels.OnOpen = Call(editor, &Editor::LevelEditorScene::OpenAsked);
    levels.OnShare = Call(editor, &Editor::LevelEditorScene::ShareSaved);
    TextButton(list.Owner(), "PasteButton", Engine::Tr("Paste a code or link"),
               {TOP_RIGHT, {-196, -66}, {270, 46}},
               Call(editor, &Editor::LevelEditorScene::PasteButtonOnClick), ROW_BUTTON_FONT);
    editor.Sharing = &SharePanel(canvas, editor);
    levels.Say = Call(editor, &Editor::LevelEditorScene::Say);
    editor.Levels = &levels;
}

}  // namespace Skipmoor::EditorParts
