#include "editor/palette_names.h"

#include "editor/editor_grid_view.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "game_core/cell_kinds.h"
#include "game_core/player_possibility.h"

namespace Skipmoor::Editor {

namespace {

constexpr float GAP = 8.0f;

void Show(Engine::Text& label, const Engine::Message& text) {
    const std::string words = text.Words();
    if (label.GetText() != words) label.SetText(text);
    label.Owner().SetActive(!words.empty());
}

}  // namespace

Engine::Message KindTitle(LevelItemType kind) {
    const ::Level::CellKind* found = ::Level::FindCellKind(kind);
    // A title is a literal of the cell table, so its view ends in the literal's NUL.
    return found && !found->Title.empty() ? Engine::Tr(found->Title.data()) : Engine::Message{};
}

void PaletteNames::LateUpdate() {
    ShowEntryName();
    ShowCursorName();
}

const EditorPalette::ToolButton* PaletteNames::EntryAt(Engine::Vec2 screen) const {
    if (!Palette) return nullptr;
    for (const EditorPalette::ToolButton& entry : Palette->Tools) {
        if (entry.Kind == LevelItemType::None || !entry.Button) continue;
        const auto rect = Engine::RectLayout::ScreenRectOf(entry.Button->Owner());
        if (rect && rect->Contains(screen)) return &entry;
    }
    return nullptr;
}

void PaletteNames::ShowEntryName() {
    if (!EntryName) return;
    const Engine::InputState& input = Engine::Input::State();
    const EditorPalette::ToolButton* entry = nullptr;
    if (!input.Touches.empty()) {
        // A finger names the entry it has been held on for a moment.
        const Engine::Touch& finger = input.Touches.front();
        _pressed = finger.Ended ? 0.0f : _pressed + Engine::Time::UnscaledDeltaTime();
        if (_pressed >= LONG_PRESS_SECONDS) entry = EntryAt(finger.Position);
    } else {
        _pressed = 0.0f;
        entry = EntryAt(input.Pointer);
    }
    if (!entry) {
        Show(*EntryName, Engine::Message{});
        return;
    }
    // Right of the palette, level with the entry, so that it hides none of the others.
    const auto rect = Engine::RectLayout::ScreenRectOf(entry->Button->Owner());
    const auto palette = Engine::RectLayout::ScreenRectOf(Palette->Owner());
    PlaceAt(*EntryName, {palette->Max().x + GAP, rect->Center().y});
    Show(*EntryName, KindTitle(entry->Kind));
}

void PaletteNames::ShowCursorName() {
    if (!CursorName || !View) return;
    const EditorSession& session = EditorSession::Current();
    const bool places = session.tool == Tool::Pencil || session.tool == Tool::Rectangle ||
                        session.tool == Tool::Fill;
    if (!places || session.HeldPart()) {
        Show(*CursorName, Engine::Message{});
        return;
    }
    // Just right of the cursor's cell.
    const Engine::Vec2 middle = EditorGridView::CellCenter(session.cursor);
    const Engine::Vec2 edge{middle.x + ::Level::PlayerPossibility::BlockSize * 0.5f, middle.y};
    PlaceAt(*CursorName, View->WorldToScreen(Engine::Vec3(edge, 0.0f)).XY() + Engine::Vec2{GAP, 0});
    Show(*CursorName, KindTitle(session.kind));
}

void PaletteNames::PlaceAt(Engine::Text& label, Engine::Vec2 screen) {
    auto* layout = label.Owner().GetComponent<Engine::RectLayout>();
    const Engine::Canvas* canvas = Engine::Canvas::Of(label.Owner());
    if (!layout || !canvas) return;
    const Engine::ScreenRect area = Engine::Canvas::AreaRect();
    // The label hangs from the canvas's bottom left, its pivot at its left middle.
    layout->AnchorMin = layout->AnchorMax = {0.0f, 0.0f};
    layout->Pivot = {0.0f, 0.5f};
    layout->Offset = (screen - area.Min) * (1.0f / canvas->ScaleFactor());
}

}  // namespace Skipmoor::Editor
