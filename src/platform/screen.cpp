/*
 * Fits the logical screen into a window with one uniform scale and centred bars, and maps points
 * both ways.
 */
#include "platform/screen.h"

#include <algorithm>

namespace Engine {

float Viewport::Scale() const {
    // A window without area gets scale 1, which keeps WindowToScreen from dividing by zero.
    if (WindowWidth <= 0 || WindowHeight <= 0) return 1.0f;
    // 1920 x 1200 gives min(1.5, 1.667) = 1.5, leaving bars of 60 above and below.
    return std::min(static_cast<float>(WindowWidth) / Screen::WIDTH,
                    static_cast<float>(WindowHeight) / Screen::HEIGHT);
}

Vec2 Viewport::Offset() const {
    float scale = Scale();
    return {(static_cast<float>(WindowWidth) - Screen::WIDTH * scale) * 0.5f,
            (static_cast<float>(WindowHeight) - Screen::HEIGHT * scale) * 0.5f};
}

Vec2 Viewport::WindowToScreen(Vec2 window) const {
    float scale = Scale();
    Vec2 offset = Offset();
    return {(window.x - offset.x) / scale, Screen::HEIGHT - (window.y - offset.y) / scale};
}

Vec2 Viewport::ScreenToWindow(Vec2 screen) const {
    float scale = Scale();
    Vec2 offset = Offset();
    return {offset.x + screen.x * scale, offset.y + (Screen::HEIGHT - screen.y) * scale};
}

}  // namespace Engine
