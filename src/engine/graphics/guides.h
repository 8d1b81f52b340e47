#pragma once
// Guide lines: what components draw in their OnDrawGuides hook, shown over the game while the
// guide overlay is switched on (its action, F3 in the game's development builds). Guides never show
// in play otherwise.
//
//   void OnDrawGuides() override { Guides::DrawLine({0, 0, 0}, {4, 0, 0}); }
#include <optional>
#include <vector>

#include "engine/actions/action_map.h"
#include "engine/graphics/render_service.h"
#include "engine/math.h"
#include "engine/world.h"

namespace Engine {

class Guides {
public:
    static constexpr Color DEFAULT_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    // A line in world units for this frame's guide pass; ignored outside OnDrawGuides.
    static void DrawLine(Vec3 from, Vec3 to, Color color = DEFAULT_COLOR);
};

// Asks every active component for its guides and draws them as thin lines through the main
// camera. Add it after the render service; the running action `toggle` switches it on and off.
class GuideOverlay : public WorldService, public RenderOverlay {
public:
    static constexpr float LINE_WIDTH = 2.0f;  // logical pixels

    explicit GuideOverlay(RenderService& renderer, std::optional<ActionId> toggle = std::nullopt);
    ~GuideOverlay() override;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    void BeginFrame() override;
    void AppendTo(DrawList& list) override;

    struct Line {
        Vec3 From, To;
        Color Tint;
    };
    // The guides of the last pass, in world units.
    const std::vector<Line>& LastLines() const { return _lines; }

private:
    friend class Guides;

    RenderService& _renderer;
    std::optional<ActionId> _toggle;
    bool _visible = false;
    std::vector<Line> _lines;
};

}  // namespace Engine
