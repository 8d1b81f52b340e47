#pragma once
// The small map of the whole level, at the foot of the grid: each cell a pixel in the mean colour
// of its picture (a long level gives a pixel to a square of cells), the part of the level in the
// view framed, and a press or a drag on the map that brings the view there. The map is drawn
// again when the level or its style changes, once a stroke is over.
#include <array>
#include <memory>

#include "editor/editor_session.h"
#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/rect_layout.h"

namespace Skipmoor::Editor {

class EditorSmallMap : public Engine::Component {
    SKIPMOOR_COMPONENT(EditorSmallMap)
public:
    // The widest map in pixels: a level of more columns gives a pixel to several cells.
    static constexpr int MAX_PIXELS_ACROSS = 1024;
    // The height of the bar at the foot of the grid that holds the map and the view's buttons,
    // which the grid leaves to it.
    static constexpr float VIEW_BAR_HEIGHT = 56.0f;

    // Set by the scene's builder: the map's picture with its button, the frame of the view (a
    // child of the map) and the camera over the grid.
    Engine::Ref<Engine::ImageWidget> Map;
    Engine::Ref<Engine::Button> Press;
    Engine::Ref<Engine::RectLayout> ViewFrame;
    Engine::Ref<Engine::Camera> View;

    void LateUpdate() override;

    // The cells one pixel of the map shows across and down (for tests).
    int CellsPerPixel() const { return _cellsPerPixel; }

private:
    void Redraw(const LevelDocument& level);
    // The world point under a point of the screen on the map.
    Engine::Vec2 WorldAt(Engine::Vec2 screen) const;
    // The world rectangle the map covers: its left and top edges and its width and height.
    Engine::Rect Covered() const;
    void FrameView();

    int _revision = -1;
    ::Level::Enums::LevelStyle _style = ::Level::Enums::LevelStyle::Last;
    std::array<Engine::Color, 256> _colors{};
    int _cellsPerPixel = 1;
    int _width = 0;
    int _height = 0;
};

}  // namespace Skipmoor::Editor
