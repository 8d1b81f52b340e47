/*
 * Draws the whole level as a small picture, one pixel for a square of cells, and frames the part
 * the camera sees. LateUpdate runs the steps in order: refresh the colors when the style changed,
 * redraw the picture when the revision moved and no stroke is open, move the session's view while
 * the map is pressed, then place the frame. Redraw sets the picture's size and the cells per
 * pixel, from which Covered works out the world area that WorldAt and FrameView convert with, so
 * it has to come before them.
 */
#include "editor/editor_small_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "editor/cell_pictures.h"
#include "editor/editor_grid_view.h"
#include "engine/input.h"
#include "game_core/player_possibility.h"

namespace Skipmoor::Editor {

namespace {

constexpr float CELL = ::Level::PlayerPossibility::BlockSize;
// The map's empty cells: the night blue of the grid's sky, nearly opaque so the map reads as one.
constexpr Engine::Color EMPTY{0.1f, 0.16f, 0.28f, 0.9f};

// Clamps first, so a channel outside 0 to 1 cannot wrap round in the byte; 0.5 becomes 127.5 and
// rounds to 128.
uint8_t Byte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The first kind that is not empty in a square of cells, row by row.
LevelItemType KindIn(const LevelDocument& level, Cell first, int size) {
    // The square is cut off at the level's edge, where the last pixel of a row or column may cover
    // fewer cells.
    for (int32_t r = first.Row; r < std::min(first.Row + size, level.Rows()); ++r) {
        for (int32_t c = first.Column; c < std::min(first.Column + size, level.Columns()); ++c) {
            const LevelItemType kind = level.Grid()[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (kind != LevelItemType::None) return kind;
        }
    }
    return LevelItemType::None;
}

}  // namespace

void EditorSmallMap::LateUpdate() {
    const EditorSession& session = EditorSession::Current();
    const LevelDocument& level = session.Level();
    if (!Map) return;
    if (level.Settings().LevelStyle != _style) {
        _style = level.Settings().LevelStyle;
        for (LevelItemType kind : PaletteKinds()) {
            _colors[static_cast<size_t>(kind)] = CellColor(kind);
        }
        // Forces a redraw with the new colors even if the revision is one already drawn.
        _revision = -1;
    }
    // A stroke changes the level every frame: the map follows once it is over.
    if (session.revision != _revision && !session.InStroke()) Redraw(level);
    if (Press && Press->IsHeld()) {
        const Engine::InputState& input = Engine::Input::State();
        // The first touch wins over the pointer. This runs on every frame of the press, so
        // dragging across the map pans the view.
        const Engine::Vec2 at =
            input.Touches.empty() ? input.Pointer : input.Touches.front().Position;
        EditorSession::Current().viewCenter = WorldAt(at);
    }
    FrameView();
}

void EditorSmallMap::Redraw(const LevelDocument& level) {
    _revision = EditorSession::Current().revision;
    // Rounds up, so the width stays within the limit. If that were 100, 250 columns would take 3
    // cells per pixel and 84 pixels. The max keeps the divisor at 1 or more; the height follows
    // the same scale and has no limit of its own.
    _cellsPerPixel = std::max(1, (level.Columns() + MAX_PIXELS_ACROSS - 1) / MAX_PIXELS_ACROSS);
    const int size = _cellsPerPixel;
    _width = (level.Columns() + size - 1) / size;
    _height = (level.Rows() + size - 1) / size;
    std::vector<uint8_t> rgba(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const LevelItemType kind = KindIn(level, {y * size, x * size}, size);
            const Engine::Color color =
                kind == LevelItemType::None ? EMPTY : _colors[static_cast<size_t>(kind)];
            // Four bytes per pixel, row by row, starting with the level's top row.
            uint8_t* pixel = &rgba[(static_cast<size_t>(y) * _width + x) * 4];
            pixel[0] = Byte(color.r);
            pixel[1] = Byte(color.g);
            pixel[2] = Byte(color.b);
            pixel[3] = Byte(color.a);
        }
    }
    Map->SetSprite(
        Engine::Sprite::Whole(Engine::Image::FromPixels(_width, _height, rgba, "SmallMap")));
}

// Measured in whole pixels, so it can reach past the level: 84 pixels of 3 cells cover 252 columns
// where the level has 250. The rectangle starts at its bottom edge, so 10 rows at one cell per
// pixel run from -9.5 to 0.5 cells.
Engine::Rect EditorSmallMap::Covered() const {
    const float across = CELL * static_cast<float>(_width * _cellsPerPixel);
    const float down = CELL * static_cast<float>(_height * _cellsPerPixel);
    // Cell (0, 0) has its middle at the world's origin; rows go down.
    return {-CELL * 0.5f, CELL * 0.5f - down, across, down};
}

Engine::Vec2 EditorSmallMap::WorldAt(Engine::Vec2 screen) const {
    const std::optional<Engine::ScreenRect> rect = Engine::RectLayout::ScreenRectOf(Map->Owner());
    // With no place on the screen the present center is returned, so the view stays where it is.
    if (!rect) return EditorSession::Current().viewCenter;
    const Engine::ScreenRect drawn = Map->DrawnRect(*rect);
    const Engine::Rect world = Covered();
    // Clamping holds a drag that leaves the picture at the level's edge, and the minimum of 1
    // avoids dividing by a size of zero.
    const float fx =
        std::clamp((screen.x - drawn.Min.x) / std::max(drawn.Size.x, 1.0f), 0.0f, 1.0f);
    const float fy =
        std::clamp((screen.y - drawn.Min.y) / std::max(drawn.Size.y, 1.0f), 0.0f, 1.0f);
    return {world.x + fx * world.width, world.y + fy * world.height};
}

void EditorSmallMap::FrameView() {
    if (!ViewFrame || !View) return;
    const std::optional<Engine::ScreenRect> rect = Engine::RectLayout::ScreenRectOf(Map->Owner());
    // The shares below are divided by this size.
    if (!rect || rect->Size.x <= 0.0f || rect->Size.y <= 0.0f) return;
    const Engine::ScreenRect drawn = Map->DrawnRect(*rect);
    const Engine::Rect world = Covered();
    const Engine::Rect view = View->VisibleArea(0.0f);
    // A point of the world as a share of the map's own rectangle, within the picture drawn.
    auto share = [&](Engine::Vec2 point) {
        // A view that reaches beyond the level has its frame cut at the picture's edge.
        const float fx = std::clamp((point.x - world.x) / world.width, 0.0f, 1.0f);
        const float fy = std::clamp((point.y - world.y) / world.height, 0.0f, 1.0f);
        // The picture may fill just part of the map's rectangle. If it is 100 wide and starts 50
        // into a rectangle of 200, its left edge is at share 0.25 and its middle at 0.5.
        return Engine::Vec2{(drawn.Min.x + fx * drawn.Size.x - rect->Min.x) / rect->Size.x,
                            (drawn.Min.y + fy * drawn.Size.y - rect->Min.y) / rect->Size.y};
    };
    ViewFrame->AnchorMin = share(view.Min());
    ViewFrame->AnchorMax = share(view.Max());
    // The anchors alone carry the frame's place and size, so any offset or size left over would
    // shift or stretch it.
    ViewFrame->Offset = {};
    ViewFrame->Size = {};
}

}  // namespace Skipmoor::Editor
