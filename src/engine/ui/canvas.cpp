/*
 * Ties a canvas to the world's UiService for its lifetime and supplies the geometry of its
 * widgets. Walk starts at the owner with the whole logical screen and one scale, then hands each
 * object's rectangle down to its children through RectLayout::ArrangeChild. No layout is stored:
 * the screen size and the scale are read anew at each call, so a resize takes effect at the next
 * walk.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/render_service.h"
#include "engine/ui/ui_service.h"
#include "engine/util/log.h"
#include "engine/world.h"

namespace Engine {

void Canvas::OnCreate() {
    if (UiService* service = UiService::Current()) {
        service->Register(*this);
        return;
    }
    Log::Error("Canvas " + Owner().Name() +
               ": the world has no UiService, so nothing of it is drawn; add one at start-up");
}

void Canvas::OnDestroy() {
    if (UiService* service = UiService::Current()) service->Unregister(*this);
}

ScreenRect Canvas::AreaRect() {
    return {{0.0f, 0.0f}, RenderService::CurrentViewport().ScreenSize()};
}

ScreenRect Canvas::SafeRect() {
    Viewport viewport = RenderService::CurrentViewport();
    ScreenInsets insets = viewport.SafeInsets();
    Vec2 size = viewport.ScreenSize();
    return {{insets.Left, insets.Bottom},
            {size.x - insets.Left - insets.Right, size.y - insets.Bottom - insets.Top}};
}

float Canvas::ScaleFactor() const {
    Vec2 area = AreaRect().Size;
    // Keeps zero and negative sizes out of the divisions and logarithms below. The result of 1
    // also keeps ReferenceSize from dividing by zero.
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || area.x <= 0.0f ||
        area.y <= 0.0f)
        return 1.0f;
    // The tighter axis decides: a 1600 x 720 area over a 1280 x 720 reference gives min(1.25, 1) =
    // 1, and the canvas then measures 1600 x 720 reference pixels.
    if (ScaleMode == CanvasScaleMode::Expand)
        return std::min(area.x / ReferenceResolution.x, area.y / ReferenceResolution.y);
    float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // A blend in log space, so that halfway between a doubled width and an unchanged height is
    // the square root of two, whichever way round.
    float logWidth = std::log2(area.x / ReferenceResolution.x);
    float logHeight = std::log2(area.y / ReferenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::ReferenceSize() const { return AreaRect().Size / ScaleFactor(); }

Canvas* Canvas::Of(const SceneObject& object) {
    Canvas* found = nullptr;
    // The climb goes on past the first canvas found, so the outermost one wins and IsRoot is false
    // for a nested one.
    for (const SceneObject* node = &object; node; node = node->Parent())
        if (auto* canvas = node->GetComponent<Canvas>()) found = canvas;
    return found;
}

bool Canvas::IsRoot() const { return Of(Owner()) == this; }

namespace {

void WalkBelow(SceneObject& object, const ScreenRect& rect, float scale,
               const Canvas::Visitor& visit) {
    visit(object, rect, scale);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // The child's own flag is enough: Walk has checked the ancestors, and skipping here drops
        // the whole branch.
        if (!child.ActiveSelf()) continue;
        WalkBelow(child, RectLayout::ArrangeChild(child, rect, scale), scale, visit);
    }
}

}  // namespace

void Canvas::Walk(const Visitor& visit) const {
    if (!Owner().ActiveInHierarchy()) return;
    WalkBelow(Owner(), AreaRect(), ScaleFactor(), visit);
}

}  // namespace Engine
