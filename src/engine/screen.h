#pragma once
// The logical screen: logical pixels with the origin at the bottom-left corner and y growing
// upward. It always holds the designed area of WIDTH x HEIGHT and takes the window's shape
// around it: a wider window makes it wider (still HEIGHT tall), a narrower one makes it taller
// (still WIDTH wide). Shapes beyond MIN_ASPECT and MAX_ASPECT are letterboxed: a tall phone
// held upright gets bars above and below, a 32:9 monitor bars on the sides.
#include "engine/math.h"

namespace Engine {

struct Screen {
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
    // Width over height of the narrowest and the widest logical screen (4:3 and 21.6:9).
    static constexpr float MIN_ASPECT = 4.0f / 3.0f;
    static constexpr float MAX_ASPECT = 2.4f;
};

// Logical pixels kept clear along each edge of the screen (notches, rounded corners, a phone's
// gesture bar).
struct ScreenInsets {
    float Left = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
    float Top = 0.0f;
    constexpr bool operator==(const ScreenInsets&) const = default;
};

// Where the logical screen sits inside a window of a given size in drawable pixels.
struct Viewport {
    int WindowWidth = Screen::WIDTH;
    int WindowHeight = Screen::HEIGHT;

    // The logical screen's size: at least WIDTH x HEIGHT, in the window's shape.
    Vec2 ScreenSize() const;
    // Drawable pixels per logical pixel.
    float Scale() const;
    // Top-left corner of the logical screen inside the window, in drawable pixels (zero unless
    // the window's shape is letterboxed).
    Vec2 Offset() const;
    // The one mapping from a window position (drawable pixels, origin top-left, y down) to
    // logical screen coordinates; positions in letterbox bars fall outside the screen's size.
    Vec2 WindowToScreen(Vec2 window) const;
    // Logical screen coordinates back to drawable window pixels.
    Vec2 ScreenToWindow(Vec2 screen) const;
    // The margins the interface keeps clear. SDL 2 reports no safe area, so this is a margin
    // of our own: SAFE_MARGIN on every edge, and SAFE_SIDE_MARGIN on the left and right of
    // screens wider than 16:9, which are phones with a notch and rounded corners.
    ScreenInsets SafeInsets() const;

    static constexpr float SAFE_MARGIN = 24.0f;
    static constexpr float SAFE_SIDE_MARGIN = 64.0f;
};

}  // namespace Engine
