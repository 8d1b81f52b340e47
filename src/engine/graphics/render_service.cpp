/*
 * Turns the renderers near a view into an ordered draw list and hands that list to a backend.
 * Render resets the list and the counts first, because AppendWorld adds to whatever they already
 * hold. The overlays are appended after the world, and the quads and batches are counted once both
 * are in, just before the virtual Draw. The headless backend merely counts the frame and remembers
 * its background.
 */
#include "engine/graphics/render_service.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/graphics/render_index.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

void RenderService::AppendWorld(const Camera& camera, DrawList& list, RenderStats& stats) {
    AppendWorld(camera.View(), list, stats);
}

void RenderService::AppendWorld(const CameraView& view, DrawList& list, RenderStats& stats) {
    struct Entry {
        int Order;
        float Depth;
        uint64_t ImageId;
        uint64_t Serial;
        const Renderer* Item;
    };
    std::vector<Entry> entries;
    RenderIndex::Instance().VisitNear(view, [&](const Renderer& renderer) {
        ++stats.Visited;
        if (!renderer.IsDrawnInCurrentWorld()) return;
        // Off-screen renderers leave before the ordering, which then costs what is seen.
        if (!renderer.MayShow(view)) return;
        const Image* image = renderer.BatchImage();
        entries.push_back({renderer.SortingOrder(), renderer.Depth(), image ? image->Id() : 0,
                           renderer.Serial(), &renderer});
    });
    // Lower order first, then farther (larger z) first, then grouped by image, then by creation.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The two depths are swapped between the sides, which makes the ascending comparison put
        // the farthest first: at equal orders, depths 5 and 2 compare as 2 < 5, so 5 is drawn
        // first. Serials differ between renderers, so std::sort, which is not stable, still
        // settles equal pictures the same way each frame.
        return std::tie(a.Order, b.Depth, a.ImageId, a.Serial) <
               std::tie(b.Order, a.Depth, b.ImageId, b.Serial);
    });
    for (const Entry& entry : entries)
        if (entry.Item->AppendTo(list, view)) ++stats.Drawn;
}

void RenderService::Render() {
    _list.Clear();
    _list.SetScreenSize(OutputViewport().ScreenSize());
    _stats = {};
    Camera* camera = Camera::Main();
    if (camera) AppendWorld(*camera, _list, _stats);
    for (RenderOverlay* overlay : _overlays) overlay->AppendTo(_list);
    _stats.Quads = _list.QuadCount();
    _stats.Batches = _list.Batches().size();
    Draw(_list, camera ? camera->BackgroundColor() : Color{0.0f, 0.0f, 0.0f, 1.0f});
    // Once the new scene has started and drawn a frame, whatever it loaded is held by it.
    if (std::exchange(_sceneOpened, false)) {
        Sprites::ForgetUnused();
        PicturesForgotten();
    }
}

Viewport RenderService::CurrentViewport() {
    if (!World::HasCurrent()) return {};
    auto* service = World::Current().GetService<RenderService>();
    return service ? service->OutputViewport() : Viewport{};
}

void RenderService::AddOverlay(RenderOverlay& overlay) { _overlays.push_back(&overlay); }

// Drops every registration of this overlay if it was added more than once, and does nothing if it
// was never added.
void RenderService::RemoveOverlay(RenderOverlay& overlay) { std::erase(_overlays, &overlay); }

void HeadlessRenderService::Draw(const DrawList& /*list*/, Color background) {
    ++_frames;
    _background = background;
}

}  // namespace Engine
