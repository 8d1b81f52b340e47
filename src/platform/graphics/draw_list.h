#pragma once
// The draw list of one frame: textured (or plain) triangles in logical screen coordinates
// (origin bottom-left, y up), grouped into batches that share one image. Consecutive quads with
// the same image extend the same batch, so a backend issues one draw call per batch.
//
// Opaque quads that together cover the whole screen hide everything drawn before them: the list
// drops those quads as soon as it can tell, and then says that what it starts with covers the
// screen. It looks for unrotated quads of pictures without transparent pixels and with an opaque
// tint that span the screen's height (a backdrop, whole or in pieces side by side).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/math.h"
#include "platform/screen.h"

namespace Engine {

struct DrawVertex {
    Vec2 Position;  // logical screen coordinates
    Vec2 Uv;        // 0..1 across the image, v from the image's top
    Color Tint;
};

struct DrawBatch {
    std::shared_ptr<const Image> Texture;  // nullptr: plain colour
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
};

class DrawList {
public:
    void Clear();
    // The logical screen that covering quads must cover (default WIDTH x HEIGHT); kept by Clear.
    void SetScreenSize(Vec2 size) { _screenSize = size; }
    // A quad: corners and their image coordinates in the order bottom-left, bottom-right,
    // top-right, top-left. A null image draws the plain colour.
    void AddQuad(const std::shared_ptr<const Image>& image, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Color tint);

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    // Three indices per triangle into Vertices().
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }
    size_t QuadCount() const { return _vertices.size() / 4; }
    // Whether the first quads hide the whole screen, so that nothing behind them need be drawn.
    bool StartsWithCover() const { return _startsWithCover; }

private:
    // An opaque quad over the screen's height: its place in the list and its x span.
    struct Strip {
        size_t Quad;
        float Left, Right;
    };
    // The first quad of the newest run of strips that covers the screen, if one does.
    std::optional<size_t> FirstCoveringStrip() const;
    void DropHiddenQuads();

    std::vector<DrawVertex> _vertices;
    std::vector<int> _indices;
    std::vector<DrawBatch> _batches;
    std::vector<Strip> _strips;  // the newest few
    Vec2 _screenSize{static_cast<float>(Screen::WIDTH), static_cast<float>(Screen::HEIGHT)};
    bool _startsWithCover = false;
};

}  // namespace Engine
