#pragma once
// The logical screen: every aspect ratio shows the same play area of WIDTH x HEIGHT logical
// pixels, letterboxed inside the window. Screen coordinates are logical pixels with the origin at
// the bottom-left corner and y growing upward.
#include "platform/math.h"

namespace Engine {

struct Screen {
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
};

// Where the logical screen sits inside a window of a given size in drawable pixels.
struct Viewport {
    int WindowWidth = Screen::WIDTH;
    int WindowHeight = Screen::HEIGHT;

    // Drawable pixels per logical pixel.
    float Scale() const;
    // Top-left corner of the logical screen inside the window, in drawable pixels.
    Vec2 Offset() const;
    // The one mapping from a window position (drawable pixels, origin top-left, y down) to
    // logical screen coordinates; positions in the letterbox bars fall outside 0..WIDTH/HEIGHT.
    Vec2 WindowToScreen(Vec2 window) const;
    // Logical screen coordinates back to drawable window pixels.
    Vec2 ScreenToWindow(Vec2 screen) const;
};

}  // namespace Engine
