/*
 * Gathers the lines components ask for and appends them to the draw list as thin quads. AppendTo()
 * points g_collecting at its overlay while the hooks run, so DrawLine() stores lines there and
 * ignores calls at other times.
 */
#include "engine/graphics/guides.h"

#include "engine/actions/action_map.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"

namespace Engine {
namespace {
GuideOverlay* g_collecting = nullptr;  // the overlay whose pass is asking for guides
}  // namespace

void Guides::DrawLine(Vec3 from, Vec3 to, Color color) {
    if (g_collecting) g_collecting->_lines.push_back({from, to, color});
}

GuideOverlay::GuideOverlay(RenderService& renderer, std::optional<ActionId> toggle)
    : _renderer(renderer), _toggle(toggle) {
    _renderer.AddOverlay(*this);
}

GuideOverlay::~GuideOverlay() { _renderer.RemoveOverlay(*this); }

void GuideOverlay::BeginFrame() {
    if (_toggle && Actions::Down(*_toggle)) _visible = !_visible;
}

void GuideOverlay::AppendTo(DrawList& list) {
    // Clearing before the early return leaves LastLines() empty while the overlay is hidden or no
    // camera is active.
    _lines.clear();
    Camera* camera = Camera::Main();
    if (!_visible || !camera) return;
    World& world = World::Current();
    g_collecting = this;
    for (Component* component : world.FindObjectsOfType<Component>())
        world.Guarded(*component, "OnDrawGuides", [component] { component->OnDrawGuides(); });
    g_collecting = nullptr;

    CameraView view = camera->View();
    for (const Line& line : _lines) {
        Vec3 from = view.Project(line.From);
        Vec3 to = view.Project(line.To);
        Vec2 along = to.XY() - from.XY();
        float length = along.Magnitude();
        // A line with either end nearer than the near clip is left out whole, not shortened; a
        // length of zero would break the division below.
        if ((!view.Orthographic && (from.z < view.NearClip || to.z < view.NearClip)) ||
            length <= 0.0f)
            continue;
        // For along = (10, 0) and a width of 2, side is (0, 1): one pixel to each side of the
        // line.
        Vec2 side = Vec2{-along.y, along.x} * (LINE_WIDTH * 0.5f / length);
        list.AddQuad(nullptr, {from.XY() - side, to.XY() - side, to.XY() + side, from.XY() + side},
                     {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}, line.Tint);
    }
}

}  // namespace Engine
