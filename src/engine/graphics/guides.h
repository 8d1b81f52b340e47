#pragma once
// Guide lines: what components draw in their OnDrawGuides hook, shown over the game while the
// guide overlay is switched on (F3 in development builds). Guides never show in play otherwise.
//
//   void OnDrawGuides() override { Guides::DrawLine({0, 0, 0}, {4, 0, 0}); }
#include <vector>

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
// camera. Add it after the render service; F3 switches it on and off.
class GuideOverlay : public WorldService, public RenderOverlay {
public:
    static constexpr float LINE_WIDTH = 2.0f;  // logical pixels

    explicit GuideOverlay(RenderService& renderer);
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
    bool _visible = false;
    std::vector<Line> _lines;
};

}  // namespace Engine
