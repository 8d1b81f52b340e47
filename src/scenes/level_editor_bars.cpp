// The level editor's toolbar along the top and its bottom bar: the status line and the buttons
// that add or remove a row or a column at each edge (the tree in scenes/level_editor.cpp).
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "editor/editor_small_map.h"
#include "game_ui/kit_widgets.h"
#include "scenes/level_editor_parts.h"

namespace Skipmoor::EditorParts {

namespace {

using namespace UiKit;
using Editor::EditorSession;
using Editor::LevelEditorScene;
// Builds the four strips of controls around the editor's grid, mostly by walking a small table and
// placing one button per entry. A press runs a method of the LevelEditorScene passed in or, for
// zooming, showing the grid and resizing, goes to the current EditorSession. On the way the
// builders fill in fields of the scene, such as the button focused first and the status text. The
// view bar reads editor.Grid and its View, so both must be set before it is built, and the toolbar
// comes before the palette, which takes the caption it returns.
constexpr float VIEW_BAR_HEIGHT = Editor::EditorSmallMap::VIEW_BAR_HEIGHT;

// Action takes the scene as its argument, so that one table can hold both pointers to its methods
// and lambdas that add an argument, as the two sign buttons do.
struct ToolbarEntry {
    const char* Name;
    const char* Caption;
    std::function<void(LevelEditorScene&)> Action;
    float Width = 80.0f;
};

std::vector<ToolbarEntry> ToolbarEntries() {
    constexpr float STYLE_WIDTH = Editor::EditorPalette::STYLE_BUTTON_WIDTH;
    return {
        {"BackButton", Engine::TrLater("Back"), &LevelEditorScene::BackButtonOnClick},
        {"NewButton", Engine::TrLater("New"), &LevelEditorScene::NewButtonOnClick},
        {"LevelsButton", Engine::TrLater("Levels"), &LevelEditorScene::LevelsButtonOnClick},
        {"SaveButton", Engine::TrLater("Save"), &LevelEditorScene::SaveButtonOnClick},
        {"PlayButton", Engine::TrLater("Play"), &LevelEditorScene::PlayButtonOnClick},
        {"PlayHereButton", Engine::TrLater("Play here"), &LevelEditorScene::PlayHereButtonOnClick,
         120},
        {"CheckButton", Engine::TrLater("Check"), &LevelEditorScene::CheckButtonOnClick},
        {"ShareButton", Engine::TrLater("Share"), &LevelEditorScene::ShareButtonOnClick},
        {"UndoButton", Engine::TrLater("Undo"), &LevelEditorScene::UndoButtonOnClick},
        {"RedoButton", Engine::TrLater("Redo"), &LevelEditorScene::RedoButtonOnClick},
        {"StyleButton", Engine::TrLater("Style"), &LevelEditorScene::StyleButtonOnClick,
         STYLE_WIDTH},
        {"Sign1Button", Engine::TrLater("Sign 1"), [](auto& s) { s.EditCaption(0); }},
        {"Sign2Button", Engine::TrLater("Sign 2"), [](auto& s) { s.EditCaption(1); }},
    };
}

}  // namespace

Engine::Text& BuildToolbar(Engine::SceneObject& canvas, LevelEditorScene& editor) {
    Engine::SceneObject& bar = Panel(canvas, "Toolbar", {TOP, {0, -32}, {1280, 64}});
    Engine::Text* styleCaption = nullptr;
    float x = 40.0f;
    for (const ToolbarEntry& entry : ToolbarEntries()) {
        // Between passes x is the left edge of the next button, and while a button is placed it is
        // that button's centre: Back is 80 wide, so it is centred at 80 and ends at 120, and New
        // starts 5 further on, at 125.
        x += entry.Width * 0.5f;
        Engine::Button& button =
            TextButton(bar, entry.Name, Engine::Tr(entry.Caption),
                       {{0.0f, 0.5f}, {x, 0}, {entry.Width, 50}}, Call(editor, entry.Action));
        x += entry.Width * 0.5f + 5.0f;
        const std::string name = entry.Name;
        if (name == "StyleButton") styleCaption = CaptionOf(button);
        if (name == "SaveButton") editor.FirstFocus = &button;
    }
    // Points at a caption only because the table has an entry named StyleButton: rename it there
    // and in the loop together, or this dereferences null.
    return *styleCaption;
}

// The palette ends at x 176 and the goals begin at 1080, so the middle of the gap is 628, 12 left
// of the screen's centre at 640; hence the -12 here and in BuildViewBar.
void BuildEditBar(Engine::SceneObject& canvas, LevelEditorScene& editor) {
    // Over the top of the grid, between the palette and the goals.
    Engine::SceneObject& bar = Panel(canvas, "EditBar", {TOP, {-12, -86}, {880, 44}});
    const std::pair<const char*, void (LevelEditorScene::*)()> entries[] = {
        {Engine::TrLater("Copy"), &LevelEditorScene::CopyButtonOnClick},
        {Engine::TrLater("Cut"), &LevelEditorScene::CutButtonOnClick},
        {Engine::TrLater("Paste"), &LevelEditorScene::PastePartOnClick},
        {Engine::TrLater("Move"), &LevelEditorScene::MoveButtonOnClick},
        {Engine::TrLater("Flip"), &LevelEditorScene::FlipButtonOnClick},
        {Engine::TrLater("Delete"), &LevelEditorScene::DeleteButtonOnClick},
        {Engine::TrLater("Replace all"), &LevelEditorScene::ReplaceButtonOnClick},
        {Engine::TrLater("Keys ?"), &LevelEditorScene::HelpButtonOnClick},
    };
    float x = 14.0f;
    for (const auto& [caption, action] : entries) {
        // Measured in bytes on the untranslated caption, so the layout does not change with the
        // language: "Delete" and "Keys ?" have 6 and get 100, "Replace all" has 11 and gets 128.
        const float width = std::string_view(caption).size() > 6 ? 128.0f : 100.0f;
        const std::string name = std::string("Edit") + caption;
        // The object's name stops at the first space: "EditReplace all" becomes EditReplace.
        // Without a space find gives npos and substr keeps the whole name, as in EditCopy.
        TextButton(bar, name.substr(0, name.find(' ')), Engine::Tr(caption),
                   {{0.0f, 0.5f}, {x + width * 0.5f, 0}, {width, 36}}, Call(editor, action), 18.0f);
        x += width + 6.0f;
    }
}

void BuildViewBar(Engine::SceneObject& canvas, LevelEditorScene& editor) {
    // Over the foot of the grid, between the palette and the goals.
    Engine::SceneObject& bar = Group(
        canvas, "ViewBar", {BOTTOM, {-12, 68 + VIEW_BAR_HEIGHT * 0.5f}, {880, VIEW_BAR_HEIGHT}});
    Engine::SceneObject& map = Group(bar, "SmallMap", {{0.0f, 0.5f}, {340, 0}, {680, 50}});
    Editor::EditorSmallMap& small = map.AddComponent<Editor::EditorSmallMap>();
    small.Map = &map.AddComponent<Engine::ImageWidget>();
    small.Map->PreserveAspect = true;
    small.Press = &map.AddComponent<Engine::Button>();
    small.Press->Navigable = false;
    small.Press->PressedTint = {1, 1, 1, 1};
    Engine::SceneObject& frame = Group(map, "SmallMapView", {CENTER, {}, {}});
    Engine::ImageWidget& look = frame.AddComponent<Engine::ImageWidget>();
    look.SetColor({1.0f, 1.0f, 1.0f, 0.35f});
    // The frame lies over the map, so without this it would take the presses meant for the button
    // beneath it.
    look.BlocksPointers = false;
    small.ViewFrame = frame.GetComponent<Engine::RectLayout>();
    small.View = editor.Grid->View;
    const std::tuple<const char*, const char*, float, std::function<void()>> buttons[] = {
        {"ZoomInButton", "+", 50.0f, [] { EditorSession::Current().ZoomStep(1); }},
        {"ZoomOutButton", "-", 50.0f, [] { EditorSession::Current().ZoomStep(-1); }},
        {"GridButton", Engine::TrLater("Grid"), 84.0f,
         [] { EditorSession::Current().showGrid = !EditorSession::Current().showGrid; }},
    };
    float x = 692.0f;
    for (const auto& [name, caption, width, action] : buttons) {
        TextButton(bar, name, Engine::Tr(caption),
                   {{0.0f, 0.5f}, {x + width * 0.5f, 0}, {width, 44}}, action);
        x += width + 6.0f;
    }
}

void BuildBottomBar(Engine::SceneObject& canvas, LevelEditorScene& editor) {
    Engine::SceneObject& bar = Panel(canvas, "BottomBar", {BOTTOM, {0, 34}, {1280, 68}});
    editor.StatusText = &Label(bar, "EditorStatus", "", LevelEditorScene::STATUS_FONT,
                               {BOTTOM_LEFT, {400, 34}, LevelEditorScene::STATUS_SIZE});
    using Editor::Edge;
    struct Resize {
        const char* Name;
        const char* Caption;
        Edge Side;
        int32_t Count;
    };
    const Resize buttons[] = {
        {"GrowTop", "Top +", Edge::Top, 1},          {"ShrinkTop", "Top -", Edge::Top, -1},
        {"GrowBottom", "Bottom +", Edge::Bottom, 1}, {"ShrinkBottom", "Bottom -", Edge::Bottom, -1},
        {"GrowLeft", "Left +", Edge::Left, 1},       {"ShrinkLeft", "Left -", Edge::Left, -1},
        {"GrowRight", "Right +", Edge::Right, 1},    {"ShrinkRight", "Right -", Edge::Right, -1},
    };
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const Resize b = buttons[i];
        // Two buttons to a column, growing above shrinking: i = 5, ShrinkLeft, falls in column 2
        // at x -418 + 212 = -206 and y 18. The table must keep its pairs together for this.
        const size_t column = i / 2;
        const Place place{
            BOTTOM_RIGHT,
            {-418.0f + 106.0f * static_cast<float>(column), i % 2 == 0 ? 50.0f : 18.0f},
            {100, 30}};
        TextButton(
            bar, b.Name, b.Caption, place,
            [b] {
                // b is captured by value because it is gone by the time the button is pressed. The
                // edit is passed to the session's Change, which also receives what Resize returns,
                // instead of altering the level directly.
                EditorSession::Current().Change(
                    [b](Editor::LevelDocument& level) { return level.Resize(b.Side, b.Count); });
            },
            16.0f);
    }
}

}  // namespace Skipmoor::EditorParts
