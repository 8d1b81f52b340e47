#pragma once
// The grid's input in the level editor: the mouse (left paints, right or middle drags the view),
// touches (one finger paints, two pan and pinch-zoom), and the keyboard or gamepad cursor (by
// the actions' default keys: arrows or d-pad move it, Space or A applies the tool there, Tab or X
// picks the next kind, Backspace, E or Y the eraser, and the letters of the other tools (B pencil,
// R rectangle, M select, G fill, I picker; Delete empties the selection, F flips it, T moves it);
// = and - or the wheel zoom a step, L shows or hides the grid's lines); and the camera over the
// grid, placed from the session's view. The editor scene calls it while no
// panel is open and the keys are the grid's.
#include <functional>
#include <optional>
#include <utility>

#include "editor/editor_session.h"
#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace Skipmoor::Editor {

// Whether Ctrl makes the letters commands this frame: held, or pressed in it (a quick chord can
// press and release it within one frame).
bool CommandHeld();

class EditorGridInput : public Engine::Component {
    SKIPMOOR_COMPONENT(EditorGridInput)
public:
    // The camera over the grid. Set by the scene's builder.
    Engine::Ref<Engine::Camera> View;

    void HandlePointers();
    void HandleKeys();
    void ApplyCamera();

private:
    void HandleTouches();
    void HandleMouse();
    // Two fingers held: pan and zoom so that the world under their middle follows it.
    void Pinch(Engine::Vec2 a, Engine::Vec2 b);
    // Zooms so that the world point under `from` on the screen comes to lie under `to`.
    void ZoomKeeping(Engine::Vec2 from, Engine::Vec2 to,
                     const std::function<void(EditorSession&)>& zoom);
    // Whether a screen point lies on the grid's part of the screen, at least margin inside it.
    bool InEditingArea(Engine::Vec2 screen, float margin = 0.0f) const;
    Cell CellUnder(Engine::Vec2 screen) const;
    void StrokeTo(Cell cell);
    void KeepCursorInView();
    // The tools' letters, Delete, F (flip) and T (move the selection).
    void HandleToolKeys();

    std::optional<Cell> _lastStrokeCell;
    std::optional<Engine::Vec2> _panFrom;
    // Two fingers: their distance and middle in the previous frame.
    std::optional<std::pair<float, Engine::Vec2>> _pinch;
    bool _touchStroke = false;
    Engine::Vec2 _lastPointer;
};

}  // namespace Skipmoor::Editor
