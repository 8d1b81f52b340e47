/*
 * Fits a virtual screen into a window and converts points between the two, with y flipped.
 * ScreenSize follows the window's shape within two aspect bounds, Scale and Offset place that
 * screen centred in the window, and both conversions build on them, so they undo each other.
 */
#include "engine/screen.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

namespace {

constexpr float DESIGNED_ASPECT = static_cast<float>(Screen::WIDTH) / Screen::HEIGHT;

}  // namespace

Vec2 Viewport::ScreenSize() const {
    if (WindowWidth <= 0 || WindowHeight <= 0)
        return {static_cast<float>(Screen::WIDTH), static_cast<float>(Screen::HEIGHT)};
    float aspect = static_cast<float>(WindowWidth) / static_cast<float>(WindowHeight);
    // Past either bound the size stops following the window, and Offset leaves the rest as equal
    // bars.
    if (aspect > Screen::MAX_ASPECT) return {Screen::HEIGHT * Screen::MAX_ASPECT, Screen::HEIGHT};
    if (aspect < Screen::MIN_ASPECT) return {Screen::WIDTH, Screen::WIDTH / Screen::MIN_ASPECT};
    // Whole-number products first, so that a window of an exact shape gets exact sizes.
    if (aspect >= DESIGNED_ASPECT)
        return {static_cast<float>(int64_t{WindowWidth} * Screen::HEIGHT) / WindowHeight,
                static_cast<float>(Screen::HEIGHT)};
    return {static_cast<float>(Screen::WIDTH),
            static_cast<float>(int64_t{WindowHeight} * Screen::WIDTH) / WindowWidth};
}

float Viewport::Scale() const {
    // Keeps WindowToScreen from dividing by zero when the window has no area.
    if (WindowWidth <= 0 || WindowHeight <= 0) return 1.0f;
    Vec2 size = ScreenSize();
    return std::min(static_cast<float>(WindowWidth) / size.x,
                    static_cast<float>(WindowHeight) / size.y);
}

Vec2 Viewport::Offset() const {
    float scale = Scale();
    Vec2 size = ScreenSize();
    // A window 1000 wide showing 800 of screen gets 100 on each side.
    return {(static_cast<float>(WindowWidth) - size.x * scale) * 0.5f,
            (static_cast<float>(WindowHeight) - size.y * scale) * 0.5f};
}

Vec2 Viewport::WindowToScreen(Vec2 window) const {
    float scale = Scale();
    Vec2 offset = Offset();
    return {(window.x - offset.x) / scale, ScreenSize().y - (window.y - offset.y) / scale};
}

Vec2 Viewport::ScreenToWindow(Vec2 screen) const {
    float scale = Scale();
    Vec2 offset = Offset();
    return {offset.x + screen.x * scale, offset.y + (ScreenSize().y - screen.y) * scale};
}

ScreenInsets Viewport::SafeInsets() const {
    Vec2 size = ScreenSize();
    // The one unit of slack keeps rounding from making a window of the designed shape count as
    // wider.
    float side = size.x > size.y * DESIGNED_ASPECT + 1.0f ? SAFE_SIDE_MARGIN : SAFE_MARGIN;
    return {side, side, SAFE_MARGIN, SAFE_MARGIN};
}

}  // namespace Engine
