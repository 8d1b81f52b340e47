/*
 * Turns one frame's direction and press actions into a new focus or a click on the focused button,
 * and draws the outline around it. Navigate looks up the focused button among the frame's
 * candidates, gets a unit vector from Direction and lets Nearest score the candidates by their
 * centres. Presses it handles are taken from the input, so it has to run before the game reads the
 * same actions. The focus is the only thing it carries from one frame to the next.
 */
#include "engine/ui/ui_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/widget.h"

namespace Engine {
namespace {

// How much a step sideways costs against a step in the asked direction: the focus prefers the
// button straight ahead over a nearer one off to the side.
constexpr float SIDEWAYS_WEIGHT = 2.0f;

constexpr UiRole ROLES[] = {UiRole::Left, UiRole::Right, UiRole::Up, UiRole::Down, UiRole::Press};

// The presses that moved the focus or pressed a button are the menu's, not the game's.
void TakeNavigationPresses(InputState& input) {
    const ActionMap& map = Actions::Map();
    for (UiRole role : ROLES)
        if (std::optional<ActionId> action = map.ForRole(role)) map.Take(*action, input);
}

}  // namespace

// The first role that is down wins, in the order tested, so two at once never give a diagonal. y
// grows upwards.
std::optional<Vec2> UiNavigation::Direction(const InputState& input) {
    if (Actions::RoleDown(UiRole::Left, input)) return Vec2{-1.0f, 0.0f};
    if (Actions::RoleDown(UiRole::Right, input)) return Vec2{1.0f, 0.0f};
    if (Actions::RoleDown(UiRole::Up, input)) return Vec2{0.0f, 1.0f};
    if (Actions::RoleDown(UiRole::Down, input)) return Vec2{0.0f, -1.0f};
    return std::nullopt;
}

bool UiNavigation::HasInput(const InputState& input) {
    return Direction(input).has_value() || Actions::RoleDown(UiRole::Press, input);
}

// Compares centres, and the lowest score wins. Going right, a button offset by (100, 0) scores
// 100, while a nearer one at (60, 30) scores 60 + 2 * 30 = 120 and loses. On equal scores the
// earlier candidate stays.
Button* UiNavigation::Nearest(const ScreenRect& from, Vec2 direction,
                              const std::vector<Candidate>& candidates, const Button* except) {
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    Vec2 start = from.Center();
    for (const Candidate& candidate : candidates) {
        if (candidate.Target == except) continue;
        Vec2 delta = candidate.Rect.Center() - start;
        float ahead = delta.x * direction.x + delta.y * direction.y;
        float sideways = std::fabs(delta.x * direction.y - delta.y * direction.x);
        // Only what lies within 45 degrees of the direction counts as that way.
        if (ahead <= 0.0f || sideways >= ahead) continue;
        float score = ahead + SIDEWAYS_WEIGHT * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = candidate.Target;
        }
    }
    return best;
}

void UiNavigation::Navigate(InputState& input, const std::vector<Candidate>& candidates) {
    // Also end() when the focused button is no longer a candidate, for example because it stopped
    // being interactable; the next direction then starts again at the first candidate.
    auto focused = std::find_if(candidates.begin(), candidates.end(),
                                [&](const Candidate& c) { return c.Target == _focused.Get(); });
    if (std::optional<Vec2> direction = Direction(input)) {
        if (candidates.empty()) {
            _focused = nullptr;
            return;  // no menu: the arrows are the game's
        }
        if (focused == candidates.end()) {
            _focused = candidates.front().Target;
        } else if (Button* next = Nearest(focused->Rect, *direction, candidates, focused->Target)) {
            _focused = next;
        }
        // Taken even when no button lies that way, so a press at the menu's edge does not reach
        // the game. Press is taken too: a direction in the same frame wins over it.
        TakeNavigationPresses(input);
        return;
    }
    if (focused != candidates.end() && Actions::RoleDown(UiRole::Press, input)) {
        // Taken before the button is called, so that whatever its handlers run already sees the
        // input without this press.
        TakeNavigationPresses(input);
        Button& button = *focused->Target;
        button.PointerDown();
        button.PointerUp(true);
    }
}

void UiNavigation::AppendFrame(DrawList& list, const InputState& input,
                               const std::optional<ScreenRect>& focusedRect) const {
    if (!focusedRect || input.PointerLast()) return;
    float t = FrameThickness;
    ScreenRect outer = focusedRect->Grown({t, t});
    Vec2 min = outer.Min;
    Vec2 size = outer.Size;
    AppendRectQuad(list, nullptr, {min, {size.x, t}}, FrameColor);  // bottom
    AppendRectQuad(list, nullptr, {{min.x, min.y + size.y - t}, {size.x, t}}, FrameColor);  // top
    // The sides stop short of the corners, which the top and bottom strips cover: with an outer
    // height of 48 and t = 4 they are 40 high. Overlapping quads would show in a translucent
    // FrameColor.
    AppendRectQuad(list, nullptr, {{min.x, min.y + t}, {t, size.y - 2 * t}}, FrameColor);   // left
    AppendRectQuad(list, nullptr, {{min.x + size.x - t, min.y + t}, {t, size.y - 2 * t}},
                   FrameColor);
}

}  // namespace Engine
