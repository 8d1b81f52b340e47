/*
 * Compares the canvas height with the design height each frame and rescales the layouts below the
 * object when the ratio changes.
 */
#include "entities/on_screen_controls_size.h"

#include <algorithm>
#include <vector>

#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace Skipmoor {

void OnScreenControlsSize::Update() {
    const float height = Engine::Canvas::AreaRect().Size.y;
    const float growth = std::clamp(height / Engine::Screen::HEIGHT, 1.0f, MOST_GROWTH);
    if (growth == _growth) return;
    std::vector<Engine::RectLayout*> layouts;
    Owner().CollectComponents(layouts, true);
    for (Engine::RectLayout* layout : layouts) {
        if (&layout->Owner() == &Owner()) continue;
        // Layouts already carry the old growth, so only the ratio is applied: from 1 to 1.25
        // multiplies by 1.25, back again by 0.8.
        layout->Offset = layout->Offset * (growth / _growth);
        layout->Size = layout->Size * (growth / _growth);
    }
    _growth = growth;
}

}  // namespace Skipmoor
