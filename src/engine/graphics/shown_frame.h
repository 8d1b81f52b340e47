#pragma once
// What the window shows now, kept so that a frame that would look the same is not drawn again:
// a menu at rest costs its input and update, not a full redraw, and one that animates is drawn
// at the rate its pictures move.
#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace Engine {

class ShownFrame {
public:
    // Whether the list, drawn on that background in that viewport, would look different from the
    // frame shown; when it would, it becomes the frame shown. Pictures are told apart by their
    // image, as their textures are.
    bool Update(const DrawList& list, Color background, const Viewport& viewport);
    // The next Update says the frame differs (the window lost what it showed).
    void Forget() { _known = false; }

private:
    struct Batch {
        uint64_t Image = 0;  // 0: plain colour
        size_t FirstIndex = 0;
        size_t IndexCount = 0;
        bool operator==(const Batch&) const = default;
    };

    bool _known = false;
    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    Color _background;
    int _windowWidth = 0;
    int _windowHeight = 0;
};

}  // namespace Engine
