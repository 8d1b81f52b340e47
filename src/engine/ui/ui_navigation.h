#pragma once
// Keyboard and gamepad focus over the buttons of the active canvases: the running actions that
// play the roles Left, Right, Up and Down (the arrow keys and the d-pad in the game's table) move
// the focus to the nearest navigable, interactable button within 45 degrees of that direction
// (the first one in hierarchy order when nothing has the focus), and the one playing Press (Enter
// or the gamepad's A) presses, releases and clicks the focused one. A frame is drawn around the
// focused button while the last device used is a keyboard or a gamepad.
#include <optional>
#include <vector>

#include "engine/actions/action_map.h"
#include "engine/graphics/draw_list.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"

namespace Engine {

class UiNavigation {
public:
    // A button the focus can land on, with its rectangle this frame.
    struct Candidate {
        Button* Target;
        ScreenRect Rect;
    };

    Color FrameColor{1.0f, 0.85f, 0.2f, 1.0f};
    float FrameThickness = 4.0f;  // logical pixels

    Button* Focused() const { return _focused.Get(); }
    // Puts the focus on a button (a panel opening chooses its first button); nullptr clears it.
    void SetFocus(Button* button) { _focused = button; }

    // Whether this frame's input asks anything of the navigation.
    static bool HasInput(const InputState& input);
    // Applies this frame's navigation input to the candidates, in hierarchy order. Presses it
    // uses are taken from the input, so they go down for nothing else in this frame.
    void Navigate(InputState& input, const std::vector<Candidate>& candidates);
    // The focus frame, when it shows.
    void AppendFrame(DrawList& list, const InputState& input,
                     const std::optional<ScreenRect>& focusedRect) const;

    // The candidate nearest to `from` in a direction (a unit vector along x or y), or nullptr.
    static Button* Nearest(const ScreenRect& from, Vec2 direction,
                           const std::vector<Candidate>& candidates, const Button* except);

private:
    static std::optional<Vec2> Direction(const InputState& input);

    Ref<Button> _focused;
};

}  // namespace Engine
