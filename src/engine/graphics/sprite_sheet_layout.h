#pragma once
// The sidecar of a picture, NAME.json beside NAME.png: how many frames it holds side by side and
// where a frame's pivot lies, as a share of its width and height from its lower left. A field
// left out keeps its default. The asset generator writes it and the sprite store reads it.
#include <cstdint>

#include "engine/json/json_format.h"

namespace Engine {

struct SpriteSheetLayout {
    int32_t Frames = 1;
    float PivotX = 0.5f;
    float PivotY = 0.5f;

    template <class F>
    void Fields(F& f) {
        f.Optional("frames", Frames);
        f.Optional("pivotX", PivotX, PIVOT);
        f.Optional("pivotY", PivotY, PIVOT);
    }

    static constexpr JsonNumberFormat PIVOT = JsonSignificant(6);
};

}  // namespace Engine
